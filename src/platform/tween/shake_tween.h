// ShakeTween: a Vec3 value jolted around its start and brought back exactly to it at the end.
//
// vibrato: jolts per second (two at the least). Each jolt points roughly opposite the previous
// one, turned by a random angle of up to `randomness` degrees either way (0: back and forth on one
// line; 180: anywhere); x and y follow that direction, z jolts on its own. With fadeOut the reach
// shrinks towards the end. With snapping the values are rounded to whole units on the way (the
// final value is the start, as it was). The directions come from the shared seeded Random,
// drawn when the shake is made, so a seeded run shakes the same way every time.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/tween_node.h"

class ShakeTween : public TweenNode {
 public:
  ShakeTween(GameObject* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
             float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
             bool fadeOut);

 protected:
  void Capture() override;
  void Play(double fromElapsed, double toElapsed, bool forward) override;

 private:
  void DrawJolts(Vec3 strength, int count, float randomness, bool fadeOut);
  Vec3 Offset(float t) const;

  std::function<Vec3()> _get;
  std::function<void(Vec3)> _set;
  std::vector<Vec3> _jolts;  // offset at the end of each jolt; the last is zero
  bool _snapping;
  Vec3 _start;
};
