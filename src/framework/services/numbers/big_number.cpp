/*
 * Stores numbers as a mantissa and a power of ten, and converts them to and from short texts with
 * units. The constructor brings any finite value to one normal form, on which comparison, the
 * choice of unit and the writing of digits all rely.
 */
#include "framework/services/numbers/big_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/number_parsing.h"

namespace yx {
namespace {

// A double keeps any 15 significant decimal digits intact.
constexpr int kExactDigits = 15;
constexpr int64_t kMostDigitsWritten = 10'000;

/// The unit at index i stands for 1000 to the power i + 1.
const std::vector<std::string>& Units() {
  // Built once, in rising order, since a unit's position is its value. Each unit repeats one
  // letter: aa, bb to zz, then Aa, Bb. "aa" has index 4 and so stands for 10 to the power 15.
  static const std::vector<std::string> kUnits = [] {
    std::vector<std::string> units{"K", "M", "B", "T"};
    for (size_t length = 2; length <= 4; ++length) {
      for (size_t capitals = 0; capitals <= length; ++capitals) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
          const auto capital = static_cast<char>(letter - 'a' + 'A');
          units.push_back(std::string(capitals, capital) + std::string(length - capitals, letter));
        }
      }
    }
    return units;
  }();
  return kUnits;
}

bool IsNumeral(char c) { return (c >= '0' && c <= '9') || c == '.'; }

}  // namespace

BigNumber::BigNumber(double mantissa, int64_t exponent) : mantissa_(mantissa), exponent_(0) {
  // Zero keeps exponent 0 whatever was passed, so zeros compare equal. Infinity and NaN have no
  // 'e' in their text to split at.
  if (mantissa == 0 || !std::isfinite(mantissa)) return;
  // Shifting the decimal digits is exact where dividing by a power of ten is not.
  const std::vector<std::string> parts = Split(fmt::format("{:.{}e}", mantissa, kExactDigits - 1), 'e');
  // For mantissa 1234 and exponent 3 the text is 1.23400000000000e+03, which gives 1.234 and 3 + 3
  // = 6.
  mantissa_ = *TryParseNumber<double>(parts[0]);
  exponent_ = exponent + *TryParseInt(parts[1]);
}

std::string BigNumber::ToWholeText() const {
  if (exponent_ >= kMostDigitsWritten) return fmt::format("{}e+{}", mantissa_, exponent_);
  // Only the first 15 digits come from the double, and zeros fill the rest. For 1.5 and exponent
  // 20, 150000000000000 is followed by six zeros.
  const int64_t exact = std::min<int64_t>(exponent_, kExactDigits - 1);
  const double whole = std::round(mantissa_ * std::pow(10.0, static_cast<double>(exact)));
  // The comparison turns a negative zero, such as -0.2 rounded, into a plain 0.
  return fmt::format("{:.0f}", whole == 0 ? 0 : whole) + std::string(exponent_ - exact, '0');
}

std::string BigNumberExtension::ToHumanReadable(BigNumber num) {
  // Exponents below 3 give -1, and those from 951 lie past the last unit. Both are written out
  // instead.
  const int64_t index = num.Exponent() / 3 - 1;
  if (index < 0 || index >= std::ssize(Units())) return num.ToWholeText();
  const double shown = num.Mantissa() * std::pow(10.0, static_cast<double>(num.Exponent() % 3));
  // Comparing as floats hides tiny errors of the multiplication, so 45 million shows as 45M and
  // not 45.00M.
  const bool is_whole = static_cast<float>(shown) == std::trunc(static_cast<float>(shown));
  // Rounding first takes halves away from zero: 1125 becomes 1.13K, where formatting alone would
  // give 1.12K.
  return fmt::format("{:.{}f}{}", std::round(shown * 100) / 100, is_whole ? 0 : 2, Units()[index]);
}

BigNumber BigNumberExtension::ToBigNumber(std::string_view str) {
  const std::string_view text = Trim(str);
  std::string numerals, rest;
  // "1.5M" splits into "1.5" and "M", whose index 1 gives the exponent 3 * 2 = 6. A plain number
  // leaves no unit, and its whole text is parsed below.
  for (const char c : text) (IsNumeral(c) ? numerals : rest) += c;
  if (const auto unit = std::ranges::find(Units(), rest); unit != Units().end()) {
    const std::optional<double> mantissa = TryParseNumber<double>(numerals);
    if (!mantissa) throw std::invalid_argument(fmt::format("No number before the unit: {}", text));
    return {*mantissa, 3 * (unit - Units().begin() + 1)};
  }
  const std::optional<double> plain = TryParseNumber<double>(text);
  if (!plain) Log::Error(fmt::format("{0} -> {1}", text, "not a number"));
  return plain.value_or(0);
}

}  // namespace yx
