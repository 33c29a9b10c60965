// FrameRing: the look of an avatar frame, a ring drawn by code around the avatar.
#pragma once

#include "platform/core/math.h"

class FrameRing {
 public:
  enum class Style {
    solid,       // one colour
    doubleRing,  // two thin rings: color outside, accent inside
    dashed,      // color dashes over an accent ring
    dotted,      // round color dots
    gradient,    // color at the top blending to accent at the bottom
    beads,       // alternating color and accent beads
  };

  Style style = Style::solid;
  Color color = Color::white();
  Color accent = Color::white();
  // Thickness as a fraction of the avatar's radius.
  float width = 0.12f;

  bool operator==(const FrameRing&) const = default;
};
