/*
 * Computes easing curves as plain functions of time, with Get choosing one by its enumerator. Many
 * curves are built from others: an Out curve is often the In curve turned around, and an InOut
 * curve runs the In shape at double speed up to 0.5 and the Out shape after it, each scaled to
 * half the height. The functions keep no state.
 */
#include "framework/services/numbers/ease_provider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace yx::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// The angle that an elastic curve turns through: three and a quarter swings.
constexpr float kSwings = 20.420353f;

bool IsNear(float a, float b) {
  // The tolerance scales with the larger value, so near 1 it is about a millionth. Against 0 it
  // shrinks along with the other value, and only the tiny fixed minimum lets anything match.
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

EaseFunc EaseProvider::Get(Ease type) {
  // The order must match the Ease enumeration exactly, as the enumerator is the index.
  static constexpr EaseFunc kCurves[] = {
      Linear,     InBack,       InBounce,  InCirc,    InCubic,    InElastic,  InExpo,      InQuad,
      InQuart,    InQuint,      InSine,    OutBack,   OutBounce,  OutCirc,    OutCubic,    OutElastic,
      OutExpo,    OutQuad,      OutQuart,  OutQuint,  OutSine,    InOutBack,  InOutBounce, InOutCirc,
      InOutCubic, InOutElastic, InOutExpo, InOutQuad, InOutQuart, InOutQuint, InOutSine};
  // A negative value becomes a huge index here, so the single upper check covers both ends.
  const auto index = static_cast<size_t>(type);
  return index < std::size(kCurves) ? kCurves[index] : Linear;
}

float EaseProvider::Linear(float t) { return t; }

float EaseProvider::InQuad(float t) { return t * t; }
float EaseProvider::OutQuad(float t) { return -(t - 2) * t; }
// Both halves give 0.5 at the middle: 2 * 0.25, and -0.5 + 2 - 1.
float EaseProvider::InOutQuad(float t) { return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1; }

float EaseProvider::InCubic(float t) { return t * t * t; }
float EaseProvider::OutCubic(float t) { return InCubic(t - 1) + 1; }
float EaseProvider::InOutCubic(float t) { return t < 0.5f ? 4 * InCubic(t) : 0.5f * InCubic(2 * t - 2) + 1; }

float EaseProvider::InQuart(float t) { return t * t * t * t; }
// An even power loses the sign of t - 1, so one factor is turned around to keep the curve below 1.
// At 0.5 this gives 1 - 0.0625 = 0.9375.
float EaseProvider::OutQuart(float t) { return InCubic(t - 1) * (1 - t) + 1; }
float EaseProvider::InOutQuart(float t) { return t < 0.5f ? 8 * InQuart(t) : -8 * InQuart(t - 1) + 1; }

float EaseProvider::InQuint(float t) { return t * t * t * t * t; }
float EaseProvider::OutQuint(float t) { return InQuint(t - 1) + 1; }
float EaseProvider::InOutQuint(float t) { return t < 0.5f ? 16 * InQuint(t) : 0.5f * InQuint(2 * t - 2) + 1; }

float EaseProvider::InSine(float t) { return std::sin((t - 1) * (kPi / 2)) + 1; }
float EaseProvider::OutSine(float t) { return std::sin(t * (kPi / 2)); }
float EaseProvider::InOutSine(float t) { return 0.5f * (1 - std::cos(t * kPi)); }

// The power never reaches 0: at the start it would still be 2^-10, about 0.001. Returning t there
// makes the curve begin exactly at 0. OutExpo does the same at its end.
float EaseProvider::InExpo(float t) { return IsNear(t, 0) ? t : std::exp2(10 * (t - 1)); }
float EaseProvider::OutExpo(float t) { return IsNear(t, 1) ? t : 1 - std::exp2(-10 * t); }
float EaseProvider::InOutExpo(float t) {
  if (IsNear(t, 0) || IsNear(t, 1)) return t;
  return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(10 - 20 * t);
}

// Times beyond 1 make the root's argument negative and give NaN, so callers must stay within
// range.
float EaseProvider::InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float EaseProvider::OutCirc(float t) { return std::sqrt((2 - t) * t); }
float EaseProvider::InOutCirc(float t) {
  // The second root is OutCirc at 2t - 1, written out.
  return t < 0.5f ? 0.5f * InCirc(2 * t) : 0.5f * (std::sqrt(-(2 * t - 3) * (2 * t - 1)) + 1);
}

float EaseProvider::InElastic(float t) { return std::sin(kSwings * t) * std::exp2(10 * (t - 1)); }
// At 0 the sine is -1, which cancels the added 1. At 1 it has come back to about 0, leaving the
// progress at 1.
float EaseProvider::OutElastic(float t) { return std::sin(-kSwings * (t + 1)) * std::exp2(-10 * t) + 1; }
float EaseProvider::InOutElastic(float t) {
  if (t < 0.5f) return 0.5f * InElastic(2 * t);
  return 0.5f * (std::sin(-kSwings * 2 * t) * std::exp2(-10 * (2 * t - 1)) + 2);
}

// The sine term pulls the curve below zero first: at 0.5 it gives 0.125 - 0.5 = -0.375. OutBack
// mirrors this and overshoots to 1.375.
float EaseProvider::InBack(float t) { return InCubic(t) - t * std::sin(t * kPi); }
float EaseProvider::OutBack(float t) { return 1 - InBack(1 - t); }
float EaseProvider::InOutBack(float t) { return t < 0.5f ? 0.5f * InBack(2 * t) : 0.5f * OutBack(2 * t - 1) + 0.5f; }

float EaseProvider::InBounce(float t) { return 1 - OutBounce(1 - t); }
// Four parabolas that meet at progress 1. After the first rise, the dips get shallower: to about
// 0.7, 0.91 and 0.973. Changing a boundary without its coefficients would make the curve jump.
float EaseProvider::OutBounce(float t) {
  if (t < 4.f / 11) return 121 * t * t / 16;
  if (t < 8.f / 11) return 363.f / 40 * t * t - 99.f / 10 * t + 17.f / 5;
  if (t < 0.9f) return 4356.f / 361 * t * t - 35442.f / 1805 * t + 16061.f / 1805;
  return 54.f / 5 * t * t - 513.f / 25 * t + 268.f / 25;
}
float EaseProvider::InOutBounce(float t) {
  return t < 0.5f ? 0.5f * InBounce(2 * t) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
}

}  // namespace yx::easing
