/*
 * Builds a timeline of tweens and callbacks, then drives it from the sequence's own elapsed time.
 * Building only adds items and stretches the duration; Capture then sorts the items and lists the
 * marks, which playing depends on. Play splits a step into loop passes, PlayPass splits a pass at
 * the marks, and SweepTo moves the items and fires callbacks. Moves that only apply values go
 * through JumpTo instead.
 */
#include "platform/tween/sequence_node.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

SequenceNode::SequenceNode(GameObject* target) : TweenNode(target, 0) {}

// A handle elsewhere may keep a nested tween alive longer than this node, so each one is detached
// from its parent before it dies.
SequenceNode::~SequenceNode() {
  for (Item& item : _items) {
    if (!item.tween) continue;
    item.tween->Detach();
    item.tween->Die();
  }
}

bool SequenceNode::Editable() const {
  if (killed()) return false;
  // A parent's marks include the length of this sequence, so a parent that has begun closes this
  // one too.
  for (const TweenNode* n = this; n; n = n->parent())
    if (n->hasBegun()) return false;
  return true;
}

bool SequenceNode::CanTake(const std::shared_ptr<TweenNode>& tween) const {
  if (!Editable()) {
    Log::Warning("tween: a sequence that has begun takes nothing more");
    return false;
  }
  if (!tween || tween->killed() || tween->nested() || tween->hasBegun()) {
    Log::Warning("tween: only a fresh top-level tween can go into a sequence");
    return false;
  }
  // Nesting an ancestor would make a ring of shared pointers that never frees itself, and an
  // endless descent when played.
  for (const TweenNode* n = this; n; n = n->parent())
    if (n == tween.get()) return false;  // a sequence inside itself
  return true;
}

void SequenceNode::Place(double start, const std::shared_ptr<TweenNode>& tween) {
  // Must come before TotalDuration is read below: an endless tween has no end to place later items
  // after.
  if (tween->loops < 0) {
    Log::Warning("tween: endless loops inside a sequence play once");
    tween->loops = 1;
  }
  tween->AttachTo(this);
  _items.push_back({start, tween, nullptr});
  _lastTweenStart = start;
  // A shorter tween never pulls the end back: 0.5 s appended at 0 and 0.25 s joined to it leave
  // the duration at 0.5, where the next Append starts.
  duration = static_cast<float>(std::max<double>(duration, start + tween->TotalDuration()));
}

void SequenceNode::Shift(double seconds) {
  for (Item& item : _items) item.start += seconds;
  // Moves along with the items so that a later Join still meets the same tween.
  _lastTweenStart += seconds;
  duration = static_cast<float>(duration + seconds);
}

bool SequenceNode::Append(const std::shared_ptr<TweenNode>& tween) {
  if (!CanTake(tween)) return false;
  Place(duration, tween);
  return true;
}

bool SequenceNode::Join(const std::shared_ptr<TweenNode>& tween) {
  if (!CanTake(tween)) return false;
  Place(_lastTweenStart, tween);
  return true;
}

bool SequenceNode::Insert(double time, const std::shared_ptr<TweenNode>& tween) {
  if (!CanTake(tween)) return false;
  Place(std::max(0.0, time), tween);
  return true;
}

bool SequenceNode::Prepend(const std::shared_ptr<TweenNode>& tween) {
  if (!CanTake(tween)) return false;
  // Shifting first keeps the new tween out of the move. Place then records 0 as the last tween
  // start, so a Join after a Prepend runs beside the prepended tween.
  Shift(tween->TotalDuration());
  Place(0, tween);
  return true;
}

bool SequenceNode::AppendInterval(double seconds) {
  if (!Editable()) return false;
  // No item is stored: the gap exists only as length, and a negative interval counts as 0.
  duration = static_cast<float>(duration + std::max(0.0, seconds));
  return true;
}

bool SequenceNode::PrependInterval(double seconds) {
  if (!Editable()) return false;
  Shift(std::max(0.0, seconds));
  return true;
}

bool SequenceNode::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration, std::move(callback));
}

bool SequenceNode::InsertCallback(double time, std::function<void()> callback) {
  if (!Editable()) return false;
  time = std::max(0.0, time);
  // The last tween start stays as it is, so a Join after a callback still goes beside the last
  // tween.
  _items.push_back({time, nullptr, std::move(callback)});
  duration = static_cast<float>(std::max<double>(duration, time));
  return true;
}

// The timeline is fixed from here on: sort it once, so playing it never allocates.
void SequenceNode::Capture() {
  // SweepTo stops at the first item that lies ahead, so it needs this order; the stable sort keeps
  // ties in the order they were added.
  std::stable_sort(_items.begin(), _items.end(),
                   [](const Item& a, const Item& b) { return a.start < b.start; });
  for (const Item& item : _items) {
    _marks.push_back(item.start);
    if (item.tween) _marks.push_back(item.start + item.tween->TotalDuration());
  }
  std::sort(_marks.begin(), _marks.end());
  _marks.erase(std::unique(_marks.begin(), _marks.end()), _marks.end());
}

double SequenceNode::Inner(double elapsed) const {
  if (duration <= 0) return 0;
  const LoopPoint p = PointAt(elapsed);
  // On a way back the timeline is read from its end: with duration 2, half a second into loop 1 of
  // a yoyo is time 1.5.
  return PassForward(p.loop) ? p.local : duration - p.local;
}

bool SequenceNode::PassForward(int64_t loop) const {
  return loopType == LoopType::Restart || loop % 2 == 0;
}

void SequenceNode::Play(double fromElapsed, double toElapsed, bool forward) {
  if (!forward) return JumpTo(Inner(toElapsed));
  // A timeline without length still has to fire its callbacks, all of them at time 0.
  if (duration <= 0) return SweepTo(0);
  int64_t loop = PointAt(fromElapsed).loop;
  const int64_t last = PointAt(toElapsed).loop;
  double inner = Inner(fromElapsed);
  while (loop < last) {
    PlayPass(loop, inner, PassForward(loop) ? duration : 0);
    if (killed()) return;
    // Going from loop 0 to loop 5 finishes pass 0, skips 1 to 3, plays 4 in full and then enters
    // 5.
    loop = std::max(loop + 1, last - 1);  // a frame longer than whole loops replays the last only
    BeginPass();
    if (killed()) return;
    inner = PassForward(loop) ? 0 : duration;
  }
  PlayPass(loop, inner, Inner(toElapsed));
}

void SequenceNode::PlayPass(int64_t loop, double fromInner, double toInner) {
  if (!PassForward(loop)) return JumpTo(toInner);
  // Starts behind the marks already visited and stops at each one passed. In a single long sweep,
  // a tween from 0 to 0.9 would complete before one from 0.2 to 0.3, since SweepTo goes by start
  // time.
  auto mark = std::upper_bound(_marks.begin(), _marks.end(), fromInner + kSlack);
  for (; mark != _marks.end() && *mark < toInner - kSlack; ++mark) {
    SweepTo(*mark);
    if (killed()) return;
  }
  SweepTo(toInner);
}

void SequenceNode::SweepTo(double time) {
  for (Item& item : _items) {
    if (item.done) continue;
    if (item.start > time + kSlack) break;
    if (!item.tween) {
      // Marked before firing, so a sweep started from inside the callback passes over it.
      item.done = true;
      Fire(item.callback);
      if (killed()) return;
      continue;
    }
    TweenNode& tween = *item.tween;
    if (!tween.killed() && !tween.TargetAlive()) tween.Die();
    if (!tween.killed()) tween.Goto(time - item.start, true);
    // A nested tween's callback may have killed this sequence, after which nothing more may play.
    if (killed()) return;
    item.done = tween.completed() || tween.killed();
  }
}

// Where several tweens drive one value, the one that owns `time` must write last: first the
// tweens not yet reached, latest first (so at 0 the earliest start value wins), then those
// reached, in time order.
void SequenceNode::JumpTo(double time) {
  for (auto it = _items.rbegin(); it != _items.rend(); ++it)
    if (it->start > time + kSlack) JumpItem(*it, time);
  for (Item& item : _items)
    if (item.start <= time + kSlack) JumpItem(item, time);
}

void SequenceNode::JumpItem(Item& item, double time) {
  if (!item.tween || item.tween->killed()) return;
  if (!item.tween->TargetAlive()) return item.tween->Die();
  // For a tween not yet reached the time is negative: one placed at 2 gets -1.5 when jumping to
  // 0.5.
  item.tween->Goto(time - item.start, false);
}

void SequenceNode::BeginPass() {
  for (Item& item : _items) {
    item.done = false;
    if (item.tween) item.tween->ResetPass();
  }
  // A yoyo pass begins where the last one ended, so only a restart has to put the values back.
  if (loopType == LoopType::Restart) JumpTo(0);
}

// Rearms the nested items when an enclosing sequence starts a new pass; moving the values is left
// to that sequence.
void SequenceNode::ResetPass() {
  TweenNode::ResetPass();
  for (Item& item : _items) {
    item.done = false;
    if (item.tween) item.tween->ResetPass();
  }
}

// The items are emptied but stay in the vector, because the kill may come from a callback while
// SweepTo is still looping over them.
void SequenceNode::OnKilled() {
  for (Item& item : _items) {
    if (item.tween) item.tween->Die();
    item.callback = nullptr;
  }
}
