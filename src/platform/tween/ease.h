// Ease: the shapes a tween can follow from its start value (0) to its end value (1).
//
// Every ease maps 0 to exactly 0 and 1 to exactly 1. Back eases overshoot (OutBack passes 1 and
// settles; InBack dips below 0 first); bounce eases touch their end several times.
#pragma once

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for the linear fraction t; t outside 0..1 is clamped.
float EaseValue(Ease ease, float t);
