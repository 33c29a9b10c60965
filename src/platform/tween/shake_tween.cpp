/*
 * Jolts a value around its start along offsets drawn in advance. The constructor fills the jolts
 * once, Capture stores the start value, and Play adds the offset for the current time, so playing
 * draws no random numbers and a replayed time gives the same value.
 */
#include "platform/tween/shake_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/random.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

ShakeTween::ShakeTween(GameObject* target, std::function<Vec3()> getter,
                       std::function<void(Vec3)> setter, float duration, Vec3 strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut)
    : TweenNode(target, duration),
      _get(std::move(getter)),
      _set(std::move(setter)),
      _snapping(snapping) {
  ease = Ease::Linear;
  const int count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  DrawJolts(strength, count, std::clamp(randomness, 0.0f, 180.0f), fadeOut);
}

void ShakeTween::DrawJolts(Vec3 strength, int count, float randomness, bool fadeOut) {
  _jolts.reserve(static_cast<size_t>(count));
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < count - 1; ++i) {
    // With count 5 the reaches are 1, 0.75, 0.5 and 0.25; the fifth jolt is the return to zero.
    const float reach = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count - 1) : 1;
    // Drawn even when strength.z is 0. Each shake uses one draw plus two per jolt but the last,
    // and changing their number or order alters everything a seeded run draws afterwards.
    const float z = Random::Range(-1.0f, 1.0f);
    _jolts.push_back(Vec3(std::cos(angle * kDegToRad) * strength.x,
                          std::sin(angle * kDegToRad) * strength.y, z * strength.z) *
                     reach);
    angle += 180 + Random::Range(-randomness, randomness);
  }
  _jolts.push_back(Vec3(0, 0, 0));
}

void ShakeTween::Capture() { _start = _get(); }

void ShakeTween::Play(double, double toElapsed, bool) {
  const float t = FractionAt(toElapsed);
  if (t <= 0 || t >= 1) return _set(_start);
  Vec3 v = _start + Offset(EaseValue(ease, t));
  // Rounds the sum, not the offset: a start of 10.4 with an offset of 3.3 becomes 14.
  if (_snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  _set(v);
}

Vec3 ShakeTween::Offset(float t) const {
  const float scaled = t * static_cast<float>(_jolts.size());
  // With 5 jolts, t = 0.5 scales to 2.5: halfway from the end of jolt 1 to the end of jolt 2. The
  // limit keeps the index valid when the eased t reaches 1.
  const size_t jolt = std::min(_jolts.size() - 1, static_cast<size_t>(scaled));
  const float local = scaled - static_cast<float>(jolt);
  const Vec3 from = jolt == 0 ? Vec3(0, 0, 0) : _jolts[jolt - 1];
  return Vec3::Lerp(from, _jolts[jolt], local);
}
