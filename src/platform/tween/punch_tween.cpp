/*
 * Plays a fading swing around a value read once at the start. Capture stores that value, and Play
 * then writes it plus an offset computed from the elapsed time alone, so steps of any size land on
 * the same path. Offset blends between the turning points that Reach gives.
 */
#include "platform/tween/punch_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

PunchTween::PunchTween(GameObject* target, std::function<Vec3()> getter,
                       std::function<void(Vec3)> setter, Vec3 punch, float duration, int vibrato,
                       float elasticity)
    : TweenNode(target, duration),
      _get(std::move(getter)),
      _set(std::move(setter)),
      _punch(punch),
      _swings(std::max(2, static_cast<int>(std::lround(vibrato * duration)))),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {
  ease = Ease::Linear;
}

void PunchTween::Capture() { _start = _get(); }

void PunchTween::Play(double, double toElapsed, bool) {
  const float t = FractionAt(toElapsed);
  // Writes the captured value itself, so no rounding from the offset remains at rest.
  if (t <= 0 || t >= 1) return _set(_start);
  _set(_start + Offset(EaseValue(ease, t)));
}

float PunchTween::Reach(int swing) const {
  // Swing -1 stands for the resting point before the first swing. With 5 swings and elasticity 1
  // the turning points are 1, -0.75, 0.5, -0.25 and 0.
  if (swing < 0 || swing >= _swings - 1) return 0;
  const float fade = 1 - static_cast<float>(swing) / static_cast<float>(_swings - 1);
  return (swing % 2 == 1 ? -_elasticity : 1.0f) * fade;
}

// Swings take equal time; the first leaves the start at full speed, the others ease in and out.
Vec3 PunchTween::Offset(float t) const {
  const float scaled = t * static_cast<float>(_swings);
  // An ease that overshoots can bring t to 1 or more; the last swing then holds its end, because
  // EaseValue clamps local.
  const int swing = std::min(_swings - 1, static_cast<int>(scaled));
  const float local = scaled - static_cast<float>(swing);
  const float shaped = EaseValue(swing == 0 ? Ease::OutSine : Ease::InOutSine, local);
  return _punch * Lerp(Reach(swing - 1), Reach(swing), shaped);
}
