/*
 * Multiplies the brightness and alpha of the placement it is handed, so a widget's pressed and
 * disabled looks add to whatever dimming is already there.
 */
#include "engine/widgets/selectable.h"

#include "engine/templates/template_binder.h"

namespace yx {
namespace {

constexpr float kPressedBrightness = 0.86f;
constexpr float kDisabledAlpha = 0.6f;

}  // namespace

Graphic* EnsureTapTarget(Node* node) {
  auto* graphic = node->GetComponent<Graphic>();
  if (!graphic) graphic = node->AddComponent<Graphic>();
  graphic->raycastTarget = true;
  return graphic;
}

void Selectable::Bind(TemplateBinder& binder) { BIND_FIELDS(binder, interactable_, pressedLook, disabledLook); }

void Selectable::Awake() { EnsureTapTarget(GetNode()); }

bool Selectable::Place(Placement& placement) {
  if (!IsEnabled()) return true;
  if (pressed_ && pressedLook) placement.brightness *= kPressedBrightness;
  // Both looks can hold at once: a widget disabled mid-press gets 0.86 brightness and 0.6 alpha.
  if (!interactable_ && disabledLook) placement.alpha *= kDisabledAlpha;
  return true;
}

}  // namespace yx
