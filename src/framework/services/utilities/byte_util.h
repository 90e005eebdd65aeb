#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace yx {

/// Sizes in bytes as text.
class ByteUtil {
 public:
  static constexpr std::array<std::string_view, 6> Units = {"Bytes", "KB", "MB", "GB", "TB", "PB"};

  /// "512.0Bytes", "0.6KB", "4,096.0PB": anything above half of the next unit is shown in it.
  static std::string ToHumanReadable(int64_t bytes);
};

}  // namespace yx
