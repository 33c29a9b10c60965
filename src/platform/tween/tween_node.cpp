/*
 * Moves a node along its timeline: a position is clamped, then handed as elapsed time to the
 * subclass's Play, with callbacks fired around it. Goto is the centre of this, and Complete runs
 * through it too; a top-level node that completes there ends in Finish. A callback may kill the
 * node, so Goto reads _killed again after each Fire.
 */
#include "platform/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/game_object.h"

TweenNode::TweenNode(GameObject* target, float duration_)
    : duration(std::max(0.0f, duration_)), _target(target), _bound(target != nullptr) {}

double TweenNode::PlayDuration() const {
  if (duration <= 0) return 0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // A loop count of 0 plays once.
  return static_cast<double>(duration) * std::max(1, loops);
}

double TweenNode::TotalDuration() const { return delay + PlayDuration(); }

double TweenNode::Elapsed() const { return std::max(0.0, _position - delay); }

TweenNode::LoopPoint TweenNode::PointAt(double elapsed) const {
  if (duration <= 0) return {0, 0};
  const double total = PlayDuration();
  // With duration 0.5 and 3 loops, 1.2 gives loop 2 at 0.2, while 1.5 gives loop 2 at 0.5: the end
  // of the last loop, not the start of a fourth.
  if (elapsed >= total - kSlack) return {std::max(1, loops) - 1, duration};
  auto loop = static_cast<int64_t>(std::floor(elapsed / duration));
  double local = elapsed - static_cast<double>(loop) * duration;
  if (duration - local <= kSlack) {
    ++loop;
    local = 0;
  }
  return {loop, local};
}

float TweenNode::FractionAt(double elapsed) const {
  if (duration <= 0) return 1;
  const LoopPoint p = PointAt(elapsed);
  float t = static_cast<float>(p.local / duration);
  // A yoyo of 2 loops ends in loop 1 with t = 1, mirrored to 0, so it finishes where it started.
  if (loopType == LoopType::Yoyo && p.loop % 2 == 1) t = 1 - t;
  return t;
}

void TweenNode::Goto(double position, bool forward) {
  if (_killed) return;
  const double total = TotalDuration();
  position = std::clamp(position, 0.0, total);
  if (total - position <= kSlack) position = total;
  if (std::abs(position - delay) <= kSlack) position = delay;  // starts at exactly its start
  const double from = _position;
  _position = position;
  if (position + kSlack < delay) {
    // Rewinding into the delay applies the state at elapsed 0; a node that never captured has no
    // start values to apply.
    if (!forward && _captured) Play(std::max(0.0, from - delay), 0, false);
    return;
  }
  if (!_captured) {
    _captured = true;
    Capture();
  }
  if (forward && !_startFired) {
    _startFired = true;
    Fire(onStart);
    if (_killed) return;
  }
  Play(std::max(0.0, from - delay), std::max(0.0, position - delay), forward);
  if (_killed || !forward) return;
  Fire(onUpdate);
  if (_killed || position < total || _completed) return;
  _completed = true;
  Fire(onComplete);
  if (!_killed && !nested()) Finish();
}

void TweenNode::Complete() {
  if (_killed || nested()) return;
  if (!TargetAlive()) return Die();
  if (_completed) return Finish();  // asked from its own completion callback
  if (loops < 0 && duration > 0) {  // endless: the loop it is in becomes the last
    const int64_t loop = PointAt(Elapsed()).loop;
    // Duration 2 at elapsed 5 is loop 2, so loops becomes 3 and the Goto below has a finite total
    // of 6.
    loops = static_cast<int>(std::min<int64_t>(loop + 1, std::numeric_limits<int>::max()));
  }
  Goto(TotalDuration(), true);
}

void TweenNode::Kill(bool complete) {
  if (_killed) return;
  if (nested()) return Die();
  if (complete) return Complete();
  Finish();
}

void TweenNode::Finish() {
  _killed = true;
  OnKilled();
  // Taken out before ReleaseCallbacks clears it. It runs last, with _killed already set, so a Kill
  // from inside it returns at once.
  std::function<void()> last = std::move(onKill);
  ReleaseCallbacks();
  if (last) last();
}

void TweenNode::Die() {
  if (_killed) return;
  _killed = true;
  OnKilled();
  ReleaseCallbacks();
}

// A callback holding a handle to its own tween would keep it alive for ever; a dead tween needs
// none of them.
void TweenNode::ReleaseCallbacks() { onStart = onUpdate = onComplete = onKill = nullptr; }

void TweenNode::ResetPass() {
  _startFired = false;
  _completed = false;
}

// Moved out while it runs, so a callback that replaces itself (or kills its tween) is safe.
void TweenNode::Fire(std::function<void()>& callback) {
  if (!callback) return;
  std::function<void()> call = std::move(callback);
  callback = nullptr;
  call();
  if (!callback && !_killed) callback = std::move(call);
}
