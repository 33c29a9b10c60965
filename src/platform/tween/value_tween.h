// ValueTween<T>: animates one value of type float, Vec2, Vec3 or Color through a getter and a
// setter. The start value is read when the tween first plays (after its delay, or when its
// sequence reaches it), so a tween queued behind another starts from where that one left off.
// The setter receives exactly the start value at fraction 0 and exactly the end value at 1.
#pragma once

#include <functional>
#include <utility>

#include "platform/core/math.h"
#include "platform/tween/tween_node.h"

inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float TweenAdd(float a, float b) { return a + b; }
inline Vec2 TweenAdd(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 TweenAdd(Vec3 a, Vec3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
class ValueTween : public TweenNode {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(GameObject* target, Getter getter, Setter setter, T endValue, float duration)
      : TweenNode(target, duration),
        _get(std::move(getter)),
        _set(std::move(setter)),
        _endInput(endValue) {}

  // Starts from `value` (set at once) instead of the current value.
  void FromValue(T value) {
    _from = value;
    _fromFixed = true;
    if (TargetAlive()) _set(value);
  }
  // Goes from the given end value (set at once) back to the current value.
  void FromCurrent() override {
    if (!TargetAlive()) return;
    const T current = _get();
    _fixedEnd = current;
    _endFixed = true;
    FromValue(relative ? TweenAdd(current, _endInput) : _endInput);
  }

 protected:
  void Capture() override {
    _start = _fromFixed ? _from : _get();
    _end = _endFixed ? _fixedEnd : relative ? TweenAdd(_start, _endInput) : _endInput;
  }
  void Play(double, double toElapsed, bool) override { Write(FractionAt(toElapsed)); }

 private:
  void Write(float t) {
    if (t <= 0) return _set(_start);
    if (t >= 1) return _set(_end);
    _set(TweenLerp(_start, _end, EaseValue(ease, t)));
  }

  Getter _get;
  Setter _set;
  T _endInput;
  T _start{}, _end{}, _from{}, _fixedEnd{};
  bool _fromFixed = false, _endFixed = false;
};
