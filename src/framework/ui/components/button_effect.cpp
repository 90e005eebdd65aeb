/*
 * Tweens a node's scale down on press and back on release, and plays a sound on click. `shrunk_`
 * pairs each release with a press this effect saw, and the virtual `Shrinking` chooses the node to
 * scale.
 */
#include "framework/ui/components/button_effect.h"

#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "framework/services/audio/audio_manager.h"

namespace yx {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kSeconds = 0.1f;

}  // namespace

void ButtonEffect::Start() { button_ = GetNode()->GetComponent<Button>(); }

void ButtonEffect::OnPointerDown(const PointerData& pointer) {
  shrunk_ = true;
  TweenScaleTo(kPressedScale);
}

void ButtonEffect::OnPointerUp(const PointerData& pointer) {
  // A release also reaches an effect that was switched off before the press.
  if (std::exchange(shrunk_, false)) TweenScaleTo(1);
}

void ButtonEffect::OnPointerClick(const PointerData& pointer) { AudioManager::PlayEffect("buttonClick"); }

void ButtonEffect::TweenScaleTo(float scale) {
  Tween::To(this, 1, scale, kSeconds, [this](float value) {
    // Evaluated at every step, so without a button nothing is scaled. The value replaces the size
    // and keeps the sign: at 0.9, an x scale of -1 becomes -0.9.
    Node* node = button_ ? Shrinking() : nullptr;
    if (!node) return;
    // A mirrored button stays mirrored.
    node->SetLocalScale({std::copysign(value, node->LocalScale().x), std::copysign(value, node->LocalScale().y)});
  });
}

Node* ParentButtonEffect::Shrinking() const { return GetNode()->Parent(); }

}  // namespace yx
