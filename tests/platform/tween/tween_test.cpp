/*
 * Checks single tweens from creation to death: which frame first moves them, what they write,
 * which callbacks fire and in what order. Tests step frames of 0.05 s and compare the values the
 * setter received with the log of `what@frame` notes. Later tests cover handles that are empty or
 * dead, targets that are destroyed, pausing, relative and reversed values, and the transform,
 * vector and colour forms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/random.h"
#include "platform/tween/tween_manager.h"
#include "tween_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class TweenTest : public TweenFixture {};

// Makes a tween from inside Update and reads the value in LateUpdate of each frame.
class Maker : public Component {
 public:
  std::function<void()> make;
  // Both pointers must be set before the next frame, because LateUpdate uses them unchecked.
  std::vector<float>* seen = nullptr;
  float* value = nullptr;
  void Update() override {
    // The function is taken out of the member before it is called, so it runs in one Update only.
    if (make) std::exchange(make, nullptr)();
  }
  void LateUpdate() override { seen->push_back(*value); }
};

TEST_F(TweenTest, MadeInFrameNItFirstMovesInFrameNPlusOneAndEndsExactlyOnTime) {
  std::vector<float> seen;
  // Two frames pass first, so the tween is made in frame 3 and a count that started from zero
  // could not pass by chance.
  Frames(2);
  auto& maker = go->AddComponent<Maker>();
  maker.seen = &seen;
  maker.value = &value;
  value = 0.1f;
  long madeIn = 0;
  maker.make = [&] {
    madeIn = Time::frameCount();
    Linear(0.7f, 0.25f).OnComplete(Note("complete"));
  };
  Frames(7);
  ASSERT_EQ(madeIn, 3);
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[0], 0.1f) << "frame 3: made in Update, not moved in that tween step";
  EXPECT_FLOAT_EQ(seen[1], 0.1f + 0.6f * 0.2f) << "frame 4: moved by one frame";
  EXPECT_FLOAT_EQ(seen[4], 0.1f + 0.6f * 0.8f);
  EXPECT_EQ(seen[5], 0.7f) << "frame 8: 0.25 s after it was made; exactly the end";
  EXPECT_EQ(log, Strings{"complete@8"});
  EXPECT_EQ(writes.size(), 5u) << "nothing written after the end";
}

TEST_F(TweenTest, InstallingAgainKeepsTheRunningTweens) {
  Tweens::Install(app);
  Tween t = Linear(1, 0.1f);
  // The second call comes while the tween is alive; if it replaced the tweens already there, the
  // value would stay at 0.
  Tweens::Install(app);
  Frames(2);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, CallbacksFireInOrderAndTheStartValueIsReadAfterTheDelay) {
  // The delay covers two frames. Frame 2 starts the tween and already writes its start value,
  // which is why there are three writes for two frames of movement.
  Tween t = Linear(1, 0.1f).SetDelay(0.1f);
  t.OnStart(Note("start"))
      .OnUpdate(Note("update"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Frames(1);
  value = 0.5f;  // changed during the delay: the tween starts from here
  Frames(5);
  EXPECT_EQ(log, (Strings{"start@2", "update@2", "update@3", "update@4", "complete@4", "kill@4"}));
  EXPECT_EQ(writes, (std::vector<float>{0.5f, 0.75f, 1.0f}));
  EXPECT_FALSE(t.IsActive());
  // Elapsed and Duration both leave out the delay.
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.1f);
  EXPECT_FLOAT_EQ(t.Duration(), 0.1f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  struct Case {
    int loops;
    LoopType type;
    std::vector<float> expected;  // one write a frame, 0.1 s loops of 0 -> 1
  };
  // The write at a loop's end tells the types apart: Restart already shows the start of the next
  // loop, 0, while Yoyo shows the turning point, 1. Only the last loop of Restart writes its end.
  const Case cases[] = {
      {2, LoopType::Restart, {0.5f, 0, 0.5f, 1}},
      {2, LoopType::Yoyo, {0.5f, 1, 0.5f, 0}},
      {3, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loops);
    value = 0;
    writes.clear();
    log.clear();
    Tween t = Linear(1, 0.1f).SetLoops(c.loops, c.type).OnStart(Note("start"));
    t.OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(t.Duration(), 0.1f * c.loops);
    const long first = Time::frameCount() + 1;
    Frames(10);
    // at() throws when there are too few writes, where an index would read past the end.
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(writes.at(i), c.expected[i], 1e-5f);
    EXPECT_EQ(writes.size(), c.expected.size());
    EXPECT_EQ(writes.back(), c.expected.back()) << "exactly";
    // A loop takes two frames, so three loops that begin in frame f complete in frame f + 5.
    EXPECT_EQ(log, (Strings{"start@" + std::to_string(first),
                            "complete@" + std::to_string(first + 2 * c.loops - 1)}));
  }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilAskedThenEndTheirLoop) {
  Tween t = Linear(1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
  // 103 * 0.05 = 5.15 s is 51.5 loops. After 51 full loops, an odd number, the tween is on its way
  // from 1 back to 0, so completing it ends at 0.
  Frames(103);  // 51 and a half loops: half way back
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(log.empty());
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  t.Complete();
  EXPECT_EQ(value, 0.0f) << "the way back ends at the start";
  EXPECT_EQ(log, Strings{"complete@103"});
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillAndCompleteFromOutsideAndFromInsideCallbacks) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> setUp;  // the tween runs 0 -> 1 over 0.2 s, linear
    float valueAfter;
    Strings expected;
  };
  // A plain kill before the first frame writes nothing and logs only the kill, while completing at
  // that point still runs start, complete and kill in order, all in frame 0.
  const Case cases[] = {
      {"kill", [](Tween& t) { t.Kill(); }, 0, {"kill@0"}},
      {"kill completing before it began",
       [](Tween& t) { t.Kill(true); },
       1,
       {"start@0", "complete@0", "kill@0"}},
      {"complete before it began",
       [](Tween& t) { t.Complete(); },
       1,
       {"start@0", "complete@0", "kill@0"}},
      {"kill from its second update",
       [](Tween& t) {
         // The count is shared through a pointer so that it survives any copying of the callback.
         // The second update is at 0.1 s of 0.2 s, hence the 0.5.
         auto count = std::make_shared<int>(0);
         t.OnUpdate([t, count]() mutable {
           if (++*count == 2) t.Kill();
         });
       },
       0.5f,
       {"start@1", "kill@2"}},
      {"complete from its start",
       [](Tween& t) { t.OnStart([t]() mutable { t.Complete(); }); },
       1,
       {"complete@1", "kill@1"}},
      {"kill completing from its completion",
       [](Tween& t) { t.OnComplete([t]() mutable { t.Kill(true); }); },
       1,
       {"start@1", "kill@4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App fresh;  // frame numbers from 0
    value = 0;
    log.clear();
    GameObject* target = GameObject::Create("t");
    Tween t = Float(1, 0.2f, target).SetEase(Ease::Linear);
    t.OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    // Runs after the notes are attached, so a case that sets OnStart or OnComplete replaces the
    // note there; that is why those events are missing from its expected log.
    c.setUp(t);
    fresh.Run(6, kStep);
    EXPECT_FLOAT_EQ(value, c.valueAfter);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log, c.expected);
    // None of these calls on the finished tween may add to the log, not even a completing kill.
    t.Kill(true);  // a dead handle stays safe
    t.Complete();
    t.Pause();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(TweenTest, EmptyHandleAndTweensMadeWithoutAnAppAreHarmless) {
  Tween empty;
  // The setters can be chained on an empty handle, and the callback given here has nothing to
  // attach to.
  empty.SetEase(Ease::InBack).SetDelay(1).OnComplete([] {});
  empty.Kill(true);
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(empty.Duration(), 0.0f);
}

// Uses plain TEST instead of the fixture, since the fixture would create an App. The counter
// proves that even Complete does not reach the setter.
TEST(TweenWithoutAppTest, IsInactiveAndNeverWrites) {
  int writes = 0;
  Tween t = Tweens::To(
      nullptr, [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 0.1f);
  EXPECT_FALSE(t.IsActive());
  t.Complete();
  EXPECT_EQ(writes, 0);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  GameObject* other = GameObject::Create("other");
  Tween t = Float(1, 0.5f, other);
  t.OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
  Frames(2);
  GameObject::Destroy(other);
  Frames(1);  // still alive in this frame's tween step; gone at its safe point
  // Counted after the last frame in which the tween still runs; neither later frames nor a
  // completing kill may add to it.
  const size_t written = writes.size();
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(writes.size(), written);
  EXPECT_EQ(log, (Strings{"update@1", "update@2", "update@3"}));
  t.Kill(true);
  EXPECT_EQ(writes.size(), written) << "completing a dead tween writes nothing";
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillTweensOfTouchesOnlyThatTargetsTopLevelTweens) {
  GameObject* other = GameObject::Create("other");
  Tween mine = Float(5, 1);
  Tween alsoMine = Tweens::Scale(go, 2.0f, 1).OnComplete(Note("scaled"));
  Tween theirs = Float(3, 1, other);
  Sequence seq = Tweens::NewSequence(other);
  Tween nested = Tweens::LocalMove(go, {1, 0, 0}, 1);
  seq.Append(nested);
  Frames(2);
  // Counts the value and the scale tween. The nested move also has go as its target but is left
  // out, as its sequence belongs to the other object.
  EXPECT_EQ(Tweens::KillTweensOf(go, true), 2);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(go->transform.localScale, (Vec3{2, 2, 2}));
  EXPECT_EQ(log, Strings{"scaled@2"});
  EXPECT_FALSE(mine.IsActive() || alsoMine.IsActive());
  EXPECT_TRUE(theirs.IsActive() && nested.IsActive()) << "a nested tween belongs to its sequence";
  EXPECT_EQ(Tweens::KillTweensOf(go), 0);
  // The two are the plain tween and the sequence; the nested move dies as well but is not counted.
  EXPECT_EQ(Tweens::KillTweensOf(other), 2);
  EXPECT_FALSE(nested.IsActive()) << "dies with its sequence";
}

TEST_F(TweenTest, PausedAppStopsGameTimeTweensButNotRealTimeOnes) {
  float real = 0;
  Tween game = Linear(1, 0.5f);
  Tween realTime = Tweens::To(
                       go, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f)
                       .SetEase(Ease::Linear)
                       .SetRealTime()
                       .OnComplete(Note("real done"));
  Frames(2);
  app.SetPaused(true);
  // Frames go on being counted while the app is paused: the real-time tween has run six of its ten
  // frames here and finishes in frame 10.
  Frames(4);
  EXPECT_FLOAT_EQ(value, 0.2f) << "game time stood still";
  EXPECT_FLOAT_EQ(real, 0.6f);
  EXPECT_TRUE(game.IsPlaying()) << "the handle is not paused; the app is";
  Frames(4);
  EXPECT_EQ(real, 1.0f);
  EXPECT_EQ(log, Strings{"real done@10"});
  app.SetPaused(false);
  Frames(1);
  EXPECT_FLOAT_EQ(value, 0.3f) << "picks up where it stood";
  Frames(7);
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(game.IsActive());
}

TEST_F(TweenTest, PauseAndPlayHoldItsPlace) {
  Tween t = Linear(1, 0.2f);
  Frames(2);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
  Frames(5);
  EXPECT_FLOAT_EQ(value, 0.5f);
  t.Play();
  Frames(1);
  EXPECT_FLOAT_EQ(value, 0.75f);
  // Only the three frames played count, 3 * 0.05 s; the five paused ones add nothing.
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.15f);
}

TEST_F(TweenTest, RelativeAndFromValues) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> option;  // on a tween of the value 2 to 5 over 0.1 s
    float atOnce, end;
  };
  // Relative adds the given end to the start, 2 + 5 = 7, or -1 + 5 = 4 when From names the start.
  // From without a value swaps the ends, so the tween jumps to 5, or 7 when relative, and runs
  // back to 2. A From value of the wrong type is ignored.
  const Case cases[] = {
      {"plain", [](Tween&) {}, 2, 5},
      {"relative", [](Tween& t) { t.SetRelative(); }, 2, 7},
      {"from a value", [](Tween& t) { t.From(-1); }, -1, 5},
      {"from a relative value", [](Tween& t) { t.SetRelative().From(-1); }, -1, 4},
      {"from the end value", [](Tween& t) { t.From(); }, 5, 2},
      {"from the end, relative", [](Tween& t) { t.SetRelative().From(); }, 7, 2},
      {"from a value of another type",
       [](Tween& t) {
         t.From(Vec2{1, 1});
       },
       2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 2;
    writes.clear();
    Tween t = Linear(5, 0.1f);
    c.option(t);
    // The jump made by From has to show before any frame has run.
    EXPECT_EQ(value, c.atOnce);
    // Drops the write made by that jump, so that the first entry below is the one of the first
    // frame.
    writes.clear();
    Frames(3);
    EXPECT_EQ(value, c.end);
    EXPECT_FLOAT_EQ(writes.front(), (c.atOnce + c.end) / 2) << "half way after one frame";
  }
}

TEST_F(TweenTest, TransformShortcutsReachTheirEnds) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform.localPosition = {100, 50, 0};
  parent->transform.localRotation = 30;
  GameObject* child = GameObject::Create("child", parent);
  // Move and Rotate aim at world values. Under a parent turned by 30 a world rotation of 90 is a
  // local 60, and the parent's offset must be undone in the same way for the position.
  Tweens::Move(child, {10, 20, 0}, 0.1f);
  Tweens::Rotate(child, 90, 0.1f);
  Tweens::Scale(child, 0.25f, 0.1f);
  Tweens::LocalMove(go, {3, 4, 5}, 0.1f);
  Tweens::LocalRotate(go, -45, 0.1f);
  Tweens::Scale(go, Vec3{2, 3, 1}, 0.1f);
  Frames(3);
  EXPECT_NEAR(child->transform.position().x, 10, 1e-3f);
  EXPECT_NEAR(child->transform.position().y, 20, 1e-3f);
  EXPECT_FLOAT_EQ(child->transform.rotation(), 90);
  EXPECT_FLOAT_EQ(child->transform.localRotation, 60);
  EXPECT_EQ(child->transform.localScale, (Vec3{0.25f, 0.25f, 0.25f}));
  EXPECT_EQ(go->transform.localPosition, (Vec3{3, 4, 5}));
  EXPECT_EQ(go->transform.localRotation, -45);
  EXPECT_EQ(go->transform.localScale, (Vec3{2, 3, 1}));
}

TEST_F(TweenTest, VectorAndColourTweens) {
  Vec2 v2{0, 0};
  Color c = Color::white();
  Tweens::To(
      go, [&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{4, -8}, 0.1f)
      .SetEase(Ease::Linear);
  Tweens::To(
      go, [&] { return c; }, [&](Color v) { c = v; }, Color{1, 0, 0, 0}, 0.1f)
      .SetEase(Ease::Linear);
  Frames(1);
  // One frame is half of 0.1 s, so each component is half way: -8 gives -4, and the green and
  // alpha of white fall from 1 to 0.5.
  EXPECT_EQ(v2, (Vec2{2, -4}));
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  Frames(1);
  EXPECT_EQ(c, (Color{1, 0, 0, 0}));
}

}  // namespace
