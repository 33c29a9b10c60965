// Rng: xorshift64*, so every run of the synthesiser writes the same bytes on every machine
// (the standard library's distributions are free to differ between implementations).
#pragma once

#include <cstdint>

class Rng {
 public:
  explicit Rng(uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

  uint64_t Next() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    return _state * 0x2545F4914F6CDD1Dull;
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Signed() { return 2 * Uniform() - 1; }  // -1 .. 1

 private:
  uint64_t _state;
};
