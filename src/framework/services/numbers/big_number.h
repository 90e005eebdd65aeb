#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yx {

/// A number beyond the range of a double: a mantissa from 1 to below 10 (or 0) times a power of ten.
class BigNumber {
 public:
  BigNumber(double mantissa = 0, int64_t exponent = 0);

  double Mantissa() const { return mantissa_; }
  int64_t Exponent() const { return exponent_; }
  /// Rounded to a whole number and written out, or as "1.5e+20000" when that would take over 10,000 digits.
  std::string ToWholeText() const;
  bool operator==(const BigNumber&) const = default;

 private:
  double mantissa_;
  int64_t exponent_;
};

/// Big numbers as short texts. The units rise by thousands: K, M, B, T, then aa to zz, Aa to Zz, AA to ZZ, aaa and so
/// on up to ZZZZ.
class BigNumberExtension {
 public:
  /// "1.23K", "45M", "7aa"; a number without a unit is written out.
  static std::string ToHumanReadable(BigNumber num);
  /// A text that is no number is logged and gives zero, but a unit without a readable number throws.
  static BigNumber ToBigNumber(std::string_view str);
};

}  // namespace yx
