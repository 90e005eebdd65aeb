/*
 * Converts, adds and multiplies integers so that a result out of range stops at the nearest limit
 * instead of wrapping or being undefined.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace yx {

/// Narrows to the nearest value that `To` can hold. A fraction is cut off, and not-a-number gives 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::floating_point<From>) {
    // Not-a-number fails both comparisons below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    // Equality must count too: the `int` maximum becomes 2147483648 as a float, which no longer
    // fits an `int`.
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
  } else {
    // These compare by value even when signedness differs, so -1 is below an unsigned 0.
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
  }
  return static_cast<To>(value);
}

constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Only operands of the same sign can overflow, so the sign of `a` tells the direction.
  return a < 0 ? INT64_MIN : INT64_MAX;
}

constexpr int SaturatingAdd32(int a, int b) { return Saturate<int>(int64_t{a} + b); }

constexpr int64_t SaturatingMultiply(int64_t a, int64_t b) {
  int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // An overflowing product has no zero factor, so the two signs settle which limit applies.
  return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

/// To the nearest whole number, halves to even.
template <std::integral To = int, std::floating_point From>
To RoundTo(From value) {
  // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
  return Saturate<To>(std::nearbyint(value));
}

template <std::integral To = int, std::floating_point From>
To CeilTo(From value) {
  return Saturate<To>(std::ceil(value));
}

}  // namespace yx
