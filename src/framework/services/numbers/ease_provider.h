#pragma once

// The engine's tweens have curves of their own, whose back curves are shaped differently.
namespace yx::easing {

enum class Ease {
  Linear,
  InBack,
  InBounce,
  InCirc,
  InCubic,
  InElastic,
  InExpo,
  InQuad,
  InQuart,
  InQuint,
  InSine,
  OutBack,
  OutBounce,
  OutCirc,
  OutCubic,
  OutElastic,
  OutExpo,
  OutQuad,
  OutQuart,
  OutQuint,
  OutSine,
  InOutBack,
  InOutBounce,
  InOutCirc,
  InOutCubic,
  InOutElastic,
  InOutExpo,
  InOutQuad,
  InOutQuart,
  InOutQuint,
  InOutSine
};

/// From the time, 0 at the start and 1 at the end, to the progress. Times outside that range are not clamped.
using EaseFunc = float (*)(float t);

/// The easing curves.
class EaseProvider {
 public:
  /// A value outside the enumeration gives `Linear`.
  static EaseFunc Get(Ease type);

  static float Linear(float t);
  static float InBack(float t);
  static float InBounce(float t);
  static float InCirc(float t);
  static float InCubic(float t);
  static float InElastic(float t);
  static float InExpo(float t);
  static float InQuad(float t);
  static float InQuart(float t);
  static float InQuint(float t);
  static float InSine(float t);
  static float OutBack(float t);
  static float OutBounce(float t);
  static float OutCirc(float t);
  static float OutCubic(float t);
  static float OutElastic(float t);
  static float OutExpo(float t);
  static float OutQuad(float t);
  static float OutQuart(float t);
  static float OutQuint(float t);
  static float OutSine(float t);
  static float InOutBack(float t);
  static float InOutBounce(float t);
  static float InOutCirc(float t);
  static float InOutCubic(float t);
  static float InOutElastic(float t);
  static float InOutExpo(float t);
  static float InOutQuad(float t);
  static float InOutQuart(float t);
  static float InOutQuint(float t);
  static float InOutSine(float t);
};

}  // namespace yx::easing
