// PunchTween: a Vec3 value kicked along `punch` that swings back and forth around its start with a
// shrinking reach and comes to rest exactly on the start.
//
// vibrato: swings per second (two at the least: out and back). elasticity: how far the backward
// swings reach, as a fraction of the forward ones (0: never past the start; 1: as far the other
// way). Its ease (Linear unless set) bends time across the whole punch.
#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/tween/tween_node.h"

class PunchTween : public TweenNode {
 public:
  PunchTween(GameObject* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
             Vec3 punch, float duration, int vibrato, float elasticity);

 protected:
  void Capture() override;
  void Play(double fromElapsed, double toElapsed, bool forward) override;

 private:
  float Reach(int swing) const;  // signed fraction of `punch` at the end of that swing
  Vec3 Offset(float t) const;

  std::function<Vec3()> _get;
  std::function<void(Vec3)> _set;
  Vec3 _punch;
  int _swings;
  float _elasticity;
  Vec3 _start;
};
