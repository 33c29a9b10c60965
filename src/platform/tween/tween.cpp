/*
 * Writes options and commands through a handle to the TweenNode it shares. Copies of a handle act
 * on the same node, so an option set through one shows in all of them. Setters return the handle
 * for chaining, and an empty handle skips the work. Nothing here moves time; the setters only
 * store what the node uses when it is advanced.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/tween/value_tween.h"

Tween& Tween::SetEase(Ease ease) {
  if (_node) _node->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (_node) _node->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (!_node) return *this;
  // Any negative count becomes -1 and 0 becomes 1, so a tween plays at least once.
  _node->loops = loops < 0 ? -1 : std::max(1, loops);
  _node->loopType = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (_node) _node->relative = relative;
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  if (_node) _node->realTime = realTime;
  return *this;
}

Tween& Tween::From() {
  if (_node) _node->FromCurrent();
  return *this;
}

template <class T>
Tween& Tween::FromValue(T value) {
  // The type must match exactly: a Vec2 given to a Vec3 tween is refused, as is any value given to
  // a sequence, punch or shake, which are not ValueTweens. An empty handle gives no warning.
  if (auto* typed = dynamic_cast<ValueTween<T>*>(_node.get())) {
    typed->FromValue(value);
  } else if (_node) {
    Log::Warning("tween: From with a value of another type than the tween's is ignored");
  }
  return *this;
}

Tween& Tween::From(float value) { return FromValue(value); }
Tween& Tween::From(Vec2 value) { return FromValue(value); }
Tween& Tween::From(Vec3 value) { return FromValue(value); }
Tween& Tween::From(Color value) { return FromValue(value); }

// Each kind of callback has a single slot, so setting one replaces the earlier one and an empty
// function clears it.
Tween& Tween::OnStart(std::function<void()> callback) {
  if (_node) _node->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (_node) _node->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (_node) _node->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (_node) _node->onKill = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return _node && !_node->killed(); }

// Looks at the tween's own flag only, so it stays true while the whole app is paused.
bool Tween::IsPlaying() const { return IsActive() && !_node->paused; }

// The copies keep the node alive should a callback drop the handle that called.
void Tween::Kill(bool complete) {
  if (auto node = _node) node->Kill(complete);
}

void Tween::Complete() {
  // The local copy matters here as in Kill: a completion callback may reset this very handle.
  if (auto node = _node) node->Complete();
}

// A nested tween is driven by its sequence alone.
void Tween::Pause() {
  if (_node && !_node->nested()) _node->paused = true;
}

void Tween::Play() {
  if (_node && !_node->nested()) _node->paused = false;
}

float Tween::Elapsed() const { return _node ? static_cast<float>(_node->Elapsed()) : 0; }

float Tween::Duration() const { return _node ? static_cast<float>(_node->PlayDuration()) : 0; }
