#pragma once

#include "engine/core/delegate.h"
#include "engine/widgets/selectable.h"

namespace yx {

class Image;

/// Picks a number in a range by a press or a drag along its width.
class Slider : public Selectable, public DragHandler {
 public:
  Event<float> onValueChanged;
  bool wholeNumbers = false;

  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  /// A value that falls outside is moved in, and the listeners hear of it.
  void SetRange(float min, float max);
  void SetMaxValue(float max) { SetRange(min_, max); }
  /// From 0 to 1; 0 in an empty range.
  float NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

  void Bind(TemplateBinder& binder) override;
  void OnPointerDown(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;

 private:
  void Set(float value, bool notify);

  float min_ = 0, max_ = 1, value_ = 0;
  Ref<Image> fill_;
  Ref<Node> knob_;
};

}  // namespace yx
