// Tween: a small copyable handle to a running value animation (shared ownership inside).
//
//   Tweens::Move(token, {0, -70, 0}, 0.25f).SetEase(Ease::OutBounce).OnComplete([this] { On(); });
//
// Options chain and belong before the tween first plays (the frame after it is made, or when its
// sequence reaches it); callbacks and the ease may change at any time. An empty handle and the
// handle of a finished or killed tween are safe to use: they report inactive and do nothing.
//
// Callbacks:
// - OnStart: once, when it starts playing after its delay (a nested tween: each time its
//   sequence's pass reaches it).
// - OnUpdate: after each step that moved it.
// - OnComplete: when it reaches its end (a nested tween: in each pass).
// - OnKill: once, when it stops for good (its end, Kill or Complete); never for a nested tween
//   ended by its sequence.
// - A tween whose target is destroyed dies silently: no callback at all.
// Killing, completing or making tweens from inside any callback is safe.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_node.h"

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenNode> node) : _node(std::move(node)) {}

  Tween& SetEase(Ease ease);  // ignored by sequences
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever
  Tween& SetRelative(bool relative = true);  // end value = start value + the given end value
  Tween& SetRealTime(bool realTime = true);  // count real time; keep moving while paused
  // Starts at the given end value (set at once) and animates to the value it had.
  Tween& From();
  // Starts at `value` (set at once) instead of the current value. The type must be the tween's.
  Tween& From(float value);
  Tween& From(Vec2 value);
  Tween& From(Vec3 value);
  Tween& From(Color value);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  bool IsActive() const;   // not yet ended or killed
  bool IsPlaying() const;  // active and not paused
  // complete: jump to the end values and fire the completion callback first.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  float Elapsed() const;   // seconds played, loops included, delay not
  float Duration() const;  // all loops; infinity for endless loops

  bool valid() const { return _node != nullptr; }
  TweenNode* node() const { return _node.get(); }
  const std::shared_ptr<TweenNode>& shared() const { return _node; }

 private:
  template <class T>
  Tween& FromValue(T value);

  std::shared_ptr<TweenNode> _node;
};
