#pragma once

#include <optional>
#include <string_view>

namespace yx {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack
};

/// How far along the way a motion is at `t`, from 0 to 1, of its time.
float ApplyEase(Ease ease, float t);
/// By the enumerator's name, for data files.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace yx
