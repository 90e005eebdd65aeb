/*
 * Picks a unit for a byte count and writes it with one rounded decimal.
 */
#include "framework/services/utilities/byte_util.h"

#include <fmt/format.h>

namespace yx {

std::string ByteUtil::ToHumanReadable(int64_t bytes) {
  constexpr uint64_t kStep = 1024;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart.
  const uint64_t size = bytes < 0 ? 0 - static_cast<uint64_t>(bytes) : bytes;
  size_t unit = 0;
  uint64_t unit_size = 1;
  // Negative sizes stay in bytes. 512 does too, while 513 moves to KB.
  for (; bytes > 0 && unit + 1 < Units.size() && size > unit_size * kStep / 2; ++unit) unit_size *= kStep;

  // In whole numbers, because a double cannot hold every size exactly.
  const uint64_t tenths = (size % unit_size * 10 + unit_size / 2) / unit_size;
  // Tenths can round up to 10: 2047 bytes give 1 and 10, hence "2.0KB".
  std::string whole = std::to_string(size / unit_size + tenths / 10);
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
  return fmt::format("{}{}.{}{}", bytes < 0 ? "-" : "", whole, tenths % 10, Units[unit]);
}

}  // namespace yx
