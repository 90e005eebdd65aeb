/*
 * Animates dialogs by fading a canvas group while scaling the given children. Opening first sets
 * the children to 1.2 and brings them to 1; closing takes them back to 1.2. Both return the 0.2
 * seconds that this lasts.
 */
#include "framework/ui/dialogs/fading_dialog.h"

#include "engine/tween/tween.h"
#include "framework/core/extensions/string_extension.h"

namespace yx::fading_dialog {
namespace {

constexpr float kSeconds = 0.2f;
constexpr float kSwollenScale = 1.2f;

float Animate(CanvasGroup* group, float alpha, const std::vector<Node*>& children, float scale) {
  // An opening fade still running when the dialog closes would otherwise go on pulling alpha
  // towards 1.
  Tween::KillAll(group);
  Tween::Fade(group, alpha, kSeconds);
  for (Node* child : children) Tween::Scale(child, scale, kSeconds).SetClock(Clock::Real);
  return kSeconds;
}

}  // namespace

float FadeIn(CanvasGroup* group, const std::vector<Node*>& children) {
  for (Node* child : children) child->SetLocalScale(kSwollenScale);
  return Animate(group, 1, children, 1);
}

float FadeOut(CanvasGroup* group, const std::vector<Node*>& children) {
  return Animate(group, 0, children, kSwollenScale);
}

void ShowTitle(Text& label, const std::string& title) {
  label.GetNode()->Parent()->SetActive(!StringExtension::IsNullOrEmptyOrWhiteSpace(title));
  label.SetText(title);
}

}  // namespace yx::fading_dialog
