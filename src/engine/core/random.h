#pragma once

#include <cstdint>

namespace yx {

/// A small generator that gives the same numbers for a seed on every machine. Not for secrets.
class Random {
 public:
  using result_type = uint64_t;

  explicit Random(uint64_t seed = 0) : state_(seed) {}
  /// The launch's generator, seeded by the platform.
  static Random& Shared();

  static constexpr uint64_t min() { return 0; }
  static constexpr uint64_t max() { return UINT64_MAX; }
  uint64_t operator()();

  /// From `low` to `high`, both included; `low` when the range is empty.
  int64_t Between64(int64_t low, int64_t high);
  int Between(int low, int high) { return static_cast<int>(Between64(low, high)); }
  /// From 0 to `count` - 1; 0 when there is nothing to choose from.
  int Index(int64_t count) { return static_cast<int>(Between64(0, count - 1)); }
  /// From `low` up to `high`.
  float Real(float low = 0, float high = 1);

 private:
  uint64_t state_;
};

}  // namespace yx
