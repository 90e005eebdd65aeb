/*
 * Turns a press or drag along the track into a value and shows it with the fill and knob. Pointer
 * input, range changes and template values all end in Set. It settles the value, updates the parts
 * and notifies last.
 */
#include "engine/widgets/slider.h"

#include "engine/templates/template_binder.h"
#include "engine/ui/screen.h"
#include "engine/widgets/image.h"

namespace yx {

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::Set(float value, bool notify) {
  value = std::max(min_, std::min(wholeNumbers ? std::round(value) : value, max_));
  const bool changed = std::exchange(value_, value) != value;
  // The parts are refreshed even for an unchanged value, because a new range alters its share: 5
  // is halfway in 0 to 10 but a quarter of 0 to 20.
  const float share = NormalizedValue();
  if (fill_) fill_->fillAmount = share;
  if (knob_) knob_->SetAnchors({share, 0.5f}, {share, 0.5f});
  if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerData& pointer) {
  Selectable::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
  const Node* track = knob_ ? knob_->Parent() : GetNode();
  const Rect rect = track->GetRect();
  if (!IsInteractable() || rect.width <= 0) return;
  SetValue(Lerp(min_, max_, (Screen::ScreenToLocal(track, pointer.position).x - rect.x) / rect.width));
}

void Slider::Bind(TemplateBinder& binder) {
  Selectable::Bind(binder);
  BIND_FIELDS(binder, min_, max_, value_, wholeNumbers);
  fill_ = binder.Part<Image>("fill");
  knob_ = binder.Part<Node>("knob");
  Set(value_, false);
}

}  // namespace yx
