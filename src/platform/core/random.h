// Random: the one shared, seedable generator of the game.
//
// Range(int, int) excludes the upper bound; Range(float, float) and Value() include both ends.
// The sequence depends only on the seed (no standard-library distributions), so a seeded headless
// run plays the same match on every machine.
#pragma once

#include <cstdint>

class Random {
 public:
  static void InitState(uint64_t seed);
  static int Range(int min, int maxExclusive);  // min when maxExclusive <= min
  static float Range(float min, float max);     // both ends possible
  static float Value();                         // 0..1, both ends possible
  static uint32_t NextU32();

 private:
  static inline uint64_t _s[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};
};
