// SteadyHand: takes the tremor out of a finger's path while it is drawn, at a fixed lag.
//
// Each point becomes the value at its place of a parabola fitted, with Gaussian weights, to the
// finger's points around it: a parabola follows a curve without pulling it inwards. The path is
// cut at its corners (turns sharper than kCornerDegrees, judged over a span wider than a tremor
// on a lightly smoothed copy), and each piece is smoothed on its own, so corners stay sharp. The
// start, every corner and the end stay exactly where the finger was; a piece bends into them over
// the last kBlend points.
//
// Fixed lag: a point is final once kLag more points have come, and a final point never changes.
// Only the points after the last final one (at most kLag) are provisional: Provisional() gives
// them as they would be if the finger lifted now, and Finish() settles them that way. A point
// costs the same work whatever the length of the path.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"

class SteadyHand {
 public:
  static constexpr float kSigma = 8;          // width of the smoothing, in points
  static constexpr int kReach = 20;           // points each side the fit looks at
  static constexpr float kLightSigma = 1.5f;  // the light smoothing corners are judged on
  static constexpr int kLightReach = 3;
  static constexpr float kCornerSpan = 14;     // a turn is judged over this length each side
  static constexpr int kArmPoints = 12;        // ... looked for within this many points
  static constexpr int kCornerSpread = 4;      // a corner is the sharpest turn this near it
  static constexpr float kCornerDegrees = 55;  // sharper than this keeps a corner
  static constexpr int kBlend = 4;             // points a piece takes to bend into a kept point
  static constexpr int kLag = kReach + kCornerSpread + kArmPoints + kLightReach;

  // Lengths are in drawing units (the drawing files' 0..255 square); `unit` is the path's units
  // per drawing unit (the board's scale), so one setting fits any board.
  explicit SteadyHand(float unit = 1) : _unit(unit) {}

  void Add(Vec2 p);
  // The finger lifted: every point is final, the last exactly where the finger was.
  void Finish();

  // The final points, oldest first; they only grow.
  const std::vector<Vec2>& Final() const { return _final; }
  // The points after the final ones as they would settle if the finger lifted now (the last is
  // the finger's own point); empty once finished.
  void Provisional(std::vector<Vec2>& out) const;
  size_t size() const { return _raw.size(); }

  // A whole path at once: the points as they settle when it is drawn point by point.
  static std::vector<Vec2> Smooth(const std::vector<Vec2>& raw, float unit = 1);

 private:
  Vec2 Light(size_t i) const;
  float TurnCosine(size_t i) const;
  bool SharpestNear(size_t i, size_t available) const;
  // Point i of the piece it lies in; `corners` sorted, `end` the last point when the path ends
  // there (or none).
  Vec2 Smoothed(size_t i, const std::vector<size_t>& corners, bool ends) const;

  float _unit;
  std::vector<Vec2> _raw;
  std::vector<Vec2> _light;    // for i whose whole light window has come
  std::vector<float> _cosine;  // turn at i, for i whose arms have come (1: straight or unknown)
  size_t _decided = 0;         // corners are decided for the points before this
  std::vector<size_t> _corners;
  std::vector<Vec2> _final;
  bool _finished = false;
};
