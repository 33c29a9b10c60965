// Routine: a C++20 coroutine that belongs to a component and waits on the game's clocks.
//
//   Routine Blink() {
//     co_await WaitForSeconds(0.5f);          // game time: stops while the app is paused
//     co_await WaitForSecondsRealtime(2);     // real time
//     co_await NextFrame();
//     co_await EndOfFrame();                  // after LateUpdate, before the picture
//     co_await WaitUntil([this] { return _ready; });
//     co_await Other();                       // a nested routine: starts now, resumes us when done
//   }
//   StartCoroutine(Blink());
//
// Guarantees:
// - StartCoroutine runs the routine at once up to its first wait.
// - A wait of s seconds resumes in the first frame whose clock has reached start + s, and never in the
//   frame it began (so WaitForSeconds(0) is one frame, like NextFrame).
// - WaitUntil checks its predicate once per frame, in the routine step after Update.
// - A routine stopped while suspended is destroyed at once; one stopped while it runs (it stops itself
//   or its own component) is destroyed as soon as it next suspends. Its locals are destroyed normally.
//
// Lambdas with captures must not be coroutines: their captures die at the first suspension. Write
// routines as member functions or free functions taking their state as parameters.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class Component;

enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, Until, EndOfFrame, Child };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    bool waitBeganAtEndOfFrame = false;
    long frame = 0;     // the frame in which the wait began
    double until = 0;   // deadline of a timed wait, on its clock
    std::function<bool()> predicate;
    std::coroutine_handle<promise_type> child;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }  // the game's flow has no exceptions
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(_h); }
  bool done() const { return !_h || _h.done(); }
  Handle handle() const { return _h; }
  void Reset() {
    if (_h) _h.destroy();
    _h = {};
  }

  // co_await on a routine runs it as a child of the awaiting one.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() && noexcept;

 private:
  Handle _h;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return child.done(); }
  void await_suspend(Handle parent) noexcept {
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = child.handle();
  }
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && noexcept {
  return ChildAwaiter{std::move(*this)};
}

// Awaitables. Each names its clock.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  // g++ 12 destroys the temporaries of a co_await's operand twice. A predicate written in place must
  // therefore own nothing (capture `this` or plain pointers); one that owns something (a shared_ptr,
  // a string) is made a named variable first:  auto done = [req] {...};  co_await WaitUntil(done);
  template <class F>
  explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "name a predicate that owns its captures before co_await WaitUntil(it)");
  }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// A handle to a started routine, to stop it. Empty when the start was refused.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Runs every started routine. One per app; components reach it through StartCoroutine.
class RoutineScheduler {
 public:
  enum class Phase { Update, EndOfFrame };
  enum class Only { all, runningWhilePaused };  // which routines a step resumes

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;  // routines not yet finished or stopped

  // Resumes every routine whose wait is over, in start order. Routines started during the step
  // have already run to their first wait and are not resumed again in it.
  void Step(Phase phase, Only only = Only::all);
  void Clear();

  static Phase CurrentPhase() { return _phase; }

 private:
  struct Entry {
    uint64_t id;
    const Component* owner;
    Routine routine;
    bool running = false;
    bool stopped = false;
  };
  void Advance(Entry& e, Phase phase);
  void Finish(Entry& e);

  std::vector<std::unique_ptr<Entry>> _entries;
  uint64_t _nextId = 0;
  int _stepping = 0;
  static inline Phase _phase = Phase::Update;
};
