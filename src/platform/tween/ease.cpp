/*
 * Turns a linear fraction into an eased one and keeps no state. EaseValue answers both ends
 * itself, so the helpers only ever work within 0..1. Power, back and bounce curves are written in
 * one direction and mirrored into the other as 1 - f(1 - t).
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of about 10 %
constexpr float kBackInOut = kBack * 1.525f;

// Four pieces of one parabola that meet at height 1, which gives the touches. The second is
// centred on t = 1.5 / 2.75 = 0.545, where it dips to 0.75; changing a centre or floor alone opens
// a jump at a seam.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [&](float centre, float floor) { return n * (t - centre) * (t - centre) + floor; };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
  return arc(2.625f / d, 0.984375f);
}

float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }

float InOutBack(float t) {
  // Both halves give 0.5 at t = 0.5, whatever the overshoot constant, so they join without a step.
  if (t < 0.5f) return (2 * t) * (2 * t) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2;
  const float u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float InOutPower(float t, int n) {
  // For n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}
}  // namespace

float EaseValue(Ease ease, float t) {
  // Rounding in the sine and back formulas could miss 0 or 1 slightly, so the ends bypass them.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Power(t, 2);
    case Ease::OutQuad:
      return 1 - Power(1 - t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return 1 - Power(1 - t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return 1 - Power(1 - t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(1 - t);
    case Ease::InOutBack:
      return InOutBack(t);
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}
