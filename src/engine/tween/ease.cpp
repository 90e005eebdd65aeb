/*
 * Computes eased progress and parses ease names by arithmetic on the enumerator's number: after
 * Linear, each family takes three values, so kFamilies and kDirections must keep the order of the
 * enum.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>
#include <string>

namespace yx {
namespace {

/// A family's "In" curve. Its "Out" and "InOut" curves, which follow it in `Ease`, are mirrored from it.
struct Family {
  std::string_view name;
  float (*in)(float t);
};

constexpr float kOvershoot = 1.70158f;
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
};
constexpr std::string_view kDirections[] = {"In", "Out", "InOut"};

}  // namespace

float ApplyEase(Ease ease, float t) {
  // The exact ends skip the curve, so rounding cannot leave a motion just short of its target.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  // InOutQuad is 6, so index 5 gives family 1, Quad, and remainder 2, the InOut branch.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3].in;
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int value = 1;
  for (const Family& family : kFamilies) {
    for (const std::string_view direction : kDirections) {
      if (name == std::string(direction).append(family.name)) return static_cast<Ease>(value);
      ++value;
    }
  }
  return std::nullopt;
}

}  // namespace yx
