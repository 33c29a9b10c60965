// Emoji: one animated emoji reaction, its pictures shown in turn.
//
// A picture is one emoji ("😀", drawn from the colour emoji font) or a PNG path below data/.
#pragma once

#include <string>
#include <vector>

#include "progression/color_gradient.h"

class Emoji {
 public:
  // Seconds per picture.
  float animationSpeed = 1;
  std::vector<std::string> sprites;
  // Cycles through colorGradient while shown on a seat (a white picture takes the colours best).
  bool colorSwitch = false;
  ColorGradient colorGradient;
  float colorAnimationSpeed = 1;

  bool operator==(const Emoji&) const = default;
};
