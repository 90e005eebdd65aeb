/*
 * Advances a 64-bit state, mixes it into a draw, and scales draws into ranges without a modulo.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace yx {

Random& Random::Shared() { return Global<Random>(); }

uint64_t Random::operator()() {
  // SplitMix64.
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int64_t Random::Between64(int64_t low, int64_t high) {
  if (high <= low) return low;
  // The full 64-bit range has 2^64 values, hence the wider type. The product's high half is the
  // offset: span 6 and draw 2^63 give 3.
  const __uint128_t span = __uint128_t{static_cast<uint64_t>(high) - static_cast<uint64_t>(low)} + 1;
  return static_cast<int64_t>(static_cast<uint64_t>(low) + static_cast<uint64_t>((*this)() * span >> 64));
}

float Random::Real(float low, float high) {
  // The top 24 bits fit a float exactly.
  return low + (high - low) * static_cast<float>((*this)() >> 40) * 0x1p-24f;
}

}  // namespace yx
