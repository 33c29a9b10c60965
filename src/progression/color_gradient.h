// ColorGradient: colours along 0..1, blended linearly between keys.
#pragma once

#include <vector>

#include "platform/core/math.h"

class ColorGradient {
 public:
  struct Key {
    float time = 0;  // 0..1
    Color color;
    bool operator==(const Key&) const = default;
  };
  // Sorted by time. Empty reads as white.
  std::vector<Key> keys;

  // Keys spread evenly from 0 to 1 (one colour gives a constant gradient).
  static ColorGradient Even(const std::vector<Color>& colors);
  // Clamped to the first and last key outside their times.
  Color Evaluate(float time) const;

  bool operator==(const ColorGradient&) const = default;
};
