#include "platform/core/routine.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace {
void BeginWait(Routine::Handle h, WaitKind kind) {
  auto& p = h.promise();
  p.wait = kind;
  p.frame = Time::frameCount();
  p.waitBeganAtEndOfFrame = RoutineScheduler::CurrentPhase() == RoutineScheduler::Phase::EndOfFrame;
}

// The innermost routine of a chain: the one whose wait decides when the chain moves on.
Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().wait == WaitKind::Child && h.promise().child && !h.promise().child.done())
    h = h.promise().child;
  return h;
}

// Both clocks stand still while the world is held; what runs while paused still lives through
// the frame, so its timed wait comes nearer by the frame's length.
void CountDownWhileHeld(Routine::Handle top) {
  auto& p = Innermost(top).promise();
  if (p.wait == WaitKind::GameTime || p.wait == WaitKind::RealTime) p.until -= Time::unscaledDeltaTime();
}

// Waits are written in float seconds while the clocks add up frame deltas: allow for the rounding,
// so that 0.3 s on a 0.1 s step ends in the third frame, not the fourth.
constexpr double kClockSlack = 1e-5;

bool Ready(const Routine::promise_type& p, RoutineScheduler::Phase phase) {
  const bool laterFrame = Time::frameCount() > p.frame;
  if (phase == RoutineScheduler::Phase::EndOfFrame) {
    return p.wait == WaitKind::EndOfFrame && (laterFrame || !p.waitBeganAtEndOfFrame);
  }
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::Child: return true;  // a child that finished, or one not yet started
    case WaitKind::NextFrame: return laterFrame;
    case WaitKind::GameTime: return laterFrame && Time::timeAsDouble() + kClockSlack >= p.until;
    case WaitKind::RealTime: return laterFrame && Time::realtimeSinceStartup() + kClockSlack >= p.until;
    case WaitKind::Until: return p.predicate && p.predicate();
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::GameTime);
  h.promise().until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::RealTime);
  h.promise().until = Time::realtimeSinceStartup() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { BeginWait(h, WaitKind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { BeginWait(h, WaitKind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  BeginWait(h, WaitKind::Until);
  h.promise().predicate = std::move(predicate);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  _entries.push_back(std::make_unique<Entry>(Entry{++_nextId, owner, std::move(routine)}));
  Entry& e = *_entries.back();
  RoutineHandle handle{e.id};
  // Run at once up to the first wait, in the caller's phase.
  Advance(e, Phase::Update);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : _entries)
    if (e->id == handle.id && !e->stopped) {
      e->stopped = true;
      if (!e->running) Finish(*e);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : _entries)
    if (e->owner == owner && !e->stopped) {
      e->stopped = true;
      if (!e->running) Finish(*e);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const auto& e : _entries)
    if (e->id == handle.id) return !e->stopped && !e->routine.done();
  return false;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) {
    return !e->stopped && !e->routine.done();
  }));
}

void RoutineScheduler::Step(Phase phase, Only only) {
  Phase previous = _phase;
  _phase = phase;
  ++_stepping;
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *_entries[i];
    if (e.stopped || e.routine.done()) continue;
    if (only == Only::runningWhilePaused) {
      if (!(e.owner && e.owner->gameObject().RunsWhilePaused())) continue;
      if (phase == Phase::Update && Time::held()) CountDownWhileHeld(e.routine.handle());
    }
    Advance(e, phase);
  }
  if (--_stepping == 0) {
    std::erase_if(_entries, [](const auto& e) { return !e->running && (e->stopped || e->routine.done()); });
  }
  _phase = previous;
}

void RoutineScheduler::Clear() {
  for (auto& e : _entries) {
    e->stopped = true;
    if (!e->running) Finish(*e);
  }
  if (_stepping == 0) std::erase_if(_entries, [](const auto& e) { return !e->running; });
}

// Trampoline: resume the innermost routine while its wait is over, walking back up to a parent
// when a child finishes and down into a child when one starts. No symmetric transfer, so long
// chains of nested routines never grow the stack.
void RoutineScheduler::Advance(Entry& e, Phase phase) {
  Routine::Handle top = e.routine.handle();
  e.running = true;
  while (!top.done() && !e.stopped) {
    Routine::Handle h = Innermost(top);
    if (!Ready(h.promise(), phase)) break;
    h.promise().wait = WaitKind::None;
    h.promise().predicate = nullptr;
    h.resume();
  }
  e.running = false;
  if (e.stopped || top.done()) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
  e.stopped = true;
  e.routine.Reset();  // destroys the whole chain: children live in their parents' frames
}
