/*
 * Stretches one seed into the shared state, then turns that state into 32-bit draws which the
 * other calls scale to a range.
 */
#include "platform/core/random.h"

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
  _s[0] = SplitMix(seed);
  _s[1] = SplitMix(seed);
  // An all-zero state would reproduce itself forever, so one bit is forced on.
  if ((_s[0] | _s[1]) == 0) _s[1] = 1;
}

uint32_t Random::NextU32() {  // xoroshiro128+
  uint64_t s0 = _s[0], s1 = _s[1];
  uint64_t result = s0 + s1;
  s1 ^= s0;
  _s[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  _s[1] = (s1 << 37) | (s1 >> 27);
  return static_cast<uint32_t>(result >> 32);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Scales by the high bits of the product: for Range(3, 7), span 4 and draw 0x80000000 give 2,
  // hence 5.
  return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float Random::Value() { return static_cast<float>(static_cast<double>(NextU32()) / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }
