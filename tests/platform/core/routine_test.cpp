/*
 * Runs coroutines on a component and checks in which frame their waits end, and that stopping them
 * destroys their locals. The routines of Runner log to a shared Tracker, mostly with the frame
 * number. StartCoroutine runs a routine at once up to its first wait; App::Step and App::Run then
 * advance the frames that resume it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace {

constexpr double kStep = 0.1;  // exact in tests: 10 frames a second

struct Tracker {
  int alive = 0;  // locals of routines that have not been destroyed
  std::vector<std::string> log;
};

// As a local of a routine it lives in the coroutine's frame, so alive drops when the routine ends
// or is destroyed at a wait. A count above 0 after a stop means that a frame was leaked.
struct Guard {
  Tracker* t;
  explicit Guard(Tracker* tr) : t(tr) { ++t->alive; }
  ~Guard() { --t->alive; }
};

class Runner : public Component {
 public:
  Tracker* t = nullptr;

  Routine Timed(float seconds, std::string tag) {
    Guard g(t);
    t->log.push_back(tag + ":start@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds(seconds);
    t->log.push_back(tag + ":end@" + std::to_string(Time::frameCount()));
  }
  Routine Real(float seconds) {
    Guard g(t);
    co_await WaitForSecondsRealtime(seconds);
    t->log.push_back("real@" + std::to_string(Time::frameCount()));
  }
  Routine Child(int depth) {
    Guard g(t);
    co_await NextFrame();
    // Child(2) waits one frame, then Child(1), then Child(0). The innermost ends in frame 3, and
    // the outer ones, with nothing left to wait for, end in the same frame.
    if (depth > 0) co_await Child(depth - 1);
    t->log.push_back("child" + std::to_string(depth) + "@" + std::to_string(Time::frameCount()));
  }
  Routine Parent() {
    Guard g(t);
    co_await Child(2);
    t->log.push_back("parent@" + std::to_string(Time::frameCount()));
  }
  Routine StopsItself() {
    Guard g(t);
    // This routine is running, so its frame cannot be destroyed yet. It goes at the co_await
    // below, and the line after that is not reached.
    StopAllCoroutines();
    t->log.push_back("still running until the next wait");
    co_await NextFrame();
    t->log.push_back("never");
  }
  Routine EndOfFrameThenNext() {
    co_await EndOfFrame();
    t->log.push_back("eof@" + std::to_string(Time::frameCount()));
    co_await EndOfFrame();
    t->log.push_back("eof@" + std::to_string(Time::frameCount()));
  }
  Routine Until(bool* flag) {
    // The lambda keeps only the pointer, so the flag has to outlive the wait.
    co_await WaitUntil([flag] { return *flag; });
    t->log.push_back("until@" + std::to_string(Time::frameCount()));
  }
  Routine Deep(int depth) {
    // Only the innermost level waits, so the whole chain is built inside StartCoroutine and
    // unwinds in a single frame.
    if (depth > 0) co_await Deep(depth - 1);
    else co_await NextFrame();
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  App app;
  Tracker tracker;
  // Members are initialised in the order of their declaration: app first, then the object, then
  // its component.
  GameObject* object = GameObject::Create("runner");
  Runner& r = object->AddComponent<Runner>();
  void SetUp() override { r.t = &tracker; }
};

TEST_F(RoutineTest, WaitForSecondsResumesInFirstFrameAtDeadline) {
  app.Step(kStep);  // frame 1, t = 0.1
  r.StartCoroutine(r.Timed(0.3f, "a"));
  r.StartCoroutine(r.Timed(0.0f, "zero"));
  app.Run(5, kStep);
  // Started at 0.1 s, a is due at 0.4 s, which is frame 4. A wait of 0 still gives up the current
  // frame and ends in frame 2.
  EXPECT_EQ(tracker.log, (std::vector<std::string>{"a:start@1", "zero:start@1", "zero:end@2", "a:end@4"}));
  EXPECT_EQ(tracker.alive, 0);
}

TEST_F(RoutineTest, NestedRoutinesResumeParentWhenChildEnds) {
  r.StartCoroutine(r.Parent());
  app.Run(5, kStep);
  EXPECT_EQ(tracker.log, (std::vector<std::string>{"child0@3", "child1@3", "child2@3", "parent@3"}));
  EXPECT_EQ(tracker.alive, 0);
}

TEST_F(RoutineTest, DeepNestingDoesNotGrowTheStack) {
  r.StartCoroutine(r.Deep(3000));
  EXPECT_EQ(app.routines().Count(), 1u);
  app.Run(2, kStep);
  EXPECT_EQ(app.routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesWithoutLeaks) {
  r.StartCoroutine(r.Timed(5, "a"));
  r.StartCoroutine(r.Parent());
  EXPECT_EQ(tracker.alive, 3);  // Timed, Parent and its first child
  object->SetActive(false);
  EXPECT_EQ(tracker.alive, 0);
  EXPECT_EQ(app.routines().Count(), 0u);
  object->SetActive(true);
  EXPECT_FALSE(r.StartCoroutine(r.Timed(5, "b")) == RoutineHandle{});
  GameObject::Destroy(object);
  app.Step(kStep);
  EXPECT_EQ(tracker.alive, 0);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  r.StartCoroutine(r.Timed(0.2f, "a"));
  r.SetEnabled(false);
  app.Run(3, kStep);
  EXPECT_EQ(tracker.log.back(), "a:end@2");
}

TEST_F(RoutineTest, StoppingFromInsideIsDeferredToTheNextWait) {
  r.StartCoroutine(r.StopsItself());
  EXPECT_EQ(tracker.log, (std::vector<std::string>{"still running until the next wait"}));
  EXPECT_EQ(tracker.alive, 0);
  app.Run(2, kStep);
  EXPECT_EQ(tracker.log.size(), 1u);
}

TEST_F(RoutineTest, EndOfFrameAndWaitUntil) {
  bool flag = false;
  r.StartCoroutine(r.EndOfFrameThenNext());
  r.StartCoroutine(r.Until(&flag));
  app.Step(kStep);
  app.Step(kStep);
  flag = true;
  app.Step(kStep);
  EXPECT_EQ(tracker.log, (std::vector<std::string>{"eof@1", "eof@2", "until@3"}));
}

TEST_F(RoutineTest, GameTimeStandsStillWhilePausedRealTimeDoesNot) {
  r.StartCoroutine(r.Timed(0.5f, "game"));
  r.StartCoroutine(r.Real(0.5f));
  app.SetPaused(true);
  app.Run(10, kStep);  // one real second in the background
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
  EXPECT_EQ(tracker.log.size(), 1u) << "nothing resumes while paused";
  app.SetPaused(false);
  // The ten paused frames were counted too, so this is frame 11.
  app.Step(kStep);
  EXPECT_EQ(tracker.log.back(), "real@11") << "the real-time wait is over at the first frame back";
  // Game time gains 0.1 s a frame from frame 11 on: 0.4 s after frame 14, and the 0.5 s of the
  // wait in frame 15.
  app.Run(3, kStep);
  EXPECT_EQ(tracker.log.back(), "real@11");
  app.Step(kStep);
  EXPECT_EQ(tracker.log.back(), "game:end@15") << "game time went on only after the pause";
}

}  // namespace
