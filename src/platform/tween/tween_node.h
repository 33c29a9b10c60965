// TweenNode: the shared state behind a Tween handle: timing, loops, callbacks and the object it is
// bound to. Subclasses say what one moment of the animation looks like (ValueTween, PunchTween,
// ShakeTween) or drive other nodes (SequenceNode).
//
// Time model: `position` runs from 0 (the start of the delay) to TotalDuration(). A top-level node
// is advanced by the TweenManager; a nested one is moved only by its sequence, through Goto.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/object.h"
#include "platform/tween/ease.h"

class GameObject;
class SequenceNode;

enum class LoopType { Restart, Yoyo };

class TweenNode {
 public:
  // Options, normally set through the Tween handle before the first advance.
  float delay = 0;
  float duration = 0;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool realTime = false;  // counts real time, and keeps moving while the app is paused
  bool relative = false;  // the end value is added to the start value
  bool paused = false;
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  // A null target binds the node to nothing: it lives until it ends or is killed.
  TweenNode(GameObject* target, float duration);
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  bool killed() const { return _killed; }
  bool completed() const { return _completed; }
  bool nested() const { return _parent != nullptr; }
  bool hasBegun() const { return _position > 0 || _captured; }
  SequenceNode* parent() const { return _parent; }
  double position() const { return _position; }
  double Elapsed() const;        // seconds played, without the delay
  double PlayDuration() const;   // duration of all loops; infinity for endless loops
  double TotalDuration() const;  // delay + PlayDuration()
  int64_t bornFrame() const { return _bornFrame; }
  void SetBornFrame(int64_t frame) { _bornFrame = frame; }
  bool TargetAlive() const { return !_bound || _target.get() != nullptr; }
  GameObject* target() const { return _target.get(); }

  // Moves to `position` (clamped). A forward move fires the callbacks it passes; a backward one
  // (a sequence rewinding or playing in reverse) only applies values.
  void Goto(double position, bool forward);
  void Advance(double dt) { Goto(_position + dt, true); }
  // Jumps to the end values and fires the completion callback; endless loops end the loop they
  // are in. Then the node is killed. Nested nodes ignore it: their sequence drives them.
  void Complete();
  void Kill(bool complete);
  void Die();  // the target is gone: stop without any callback

  // Swaps start and end: the value jumps to the given end now and animates back (typed tweens).
  virtual void FromCurrent() {}
  // Called when a sequence takes the node in.
  void AttachTo(SequenceNode* parent) { _parent = parent; }
  void Detach() { _parent = nullptr; }
  // The parent sequence starts a new pass: start and completion callbacks may fire again.
  virtual void ResetPass();

 protected:
  static constexpr double kSlack = 1e-5;  // frame deltas are floats: 0.15 s is 9 steps of 1/60

  struct LoopPoint {
    int64_t loop;
    double local;  // seconds into that loop
  };
  LoopPoint PointAt(double elapsed) const;
  // The linear fraction of its loop at `elapsed`, mirrored on the way back of a yoyo.
  float FractionAt(double elapsed) const;

  virtual void Capture() {}  // reads the start values when the node first plays
  virtual void Play(double fromElapsed, double toElapsed, bool forward) = 0;
  virtual void OnKilled() {}  // once, when killed or dead; callbacks are released after it
  void Fire(std::function<void()>& callback);

 private:
  void Finish();  // killed after a Kill or the natural end: OnKill
  void ReleaseCallbacks();

  Ref<GameObject> _target;
  bool _bound;
  SequenceNode* _parent = nullptr;
  double _position = 0;
  int64_t _bornFrame = 0;
  bool _captured = false;
  bool _startFired = false;
  bool _completed = false;
  bool _killed = false;
};
