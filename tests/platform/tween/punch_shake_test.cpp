/*
 * Checks the tweens that disturb a transform and bring it back: punches on the scale and shakes on
 * the position. Trace makes the tween, records the watched vector at each update and returns the
 * path, which the tests then measure against the start. The start has fractional x and y, so a
 * final value that was rounded or only nearly restored would be noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "tween_fixture.h"

namespace {

class PunchShakeTest : public TweenFixture {
 protected:
  // Runs `make` on go at rest at `start` and returns every position or scale it went through.
  std::vector<Vec3> Trace(const std::function<Tween()>& make, int frames = 40) {
    std::vector<Vec3> out;
    // The callback refers to the local vector, so `frames` must cover the whole tween: the default
    // 40 frames are 2 s, and the longest tween here lasts 1 s.
    make().OnUpdate([&] { out.push_back(watched()); });
    Frames(frames);
    return out;
  }
  Vec3 watched() const {
    return watchScale ? go->transform.localScale : go->transform.localPosition;
  }

  // Selects what Trace records; it must be set before Trace is called when the tween drives the
  // scale.
  bool watchScale = false;
  const Vec3 start{12.5f, -3.25f, 2};
};

TEST_F(PunchShakeTest, PunchSwingsAroundTheStartAndRestsExactlyOnIt) {
  struct Case {
    int vibrato;
    float elasticity, duration;
    bool crossesBack;  // goes past the start, against the punch
  };
  const Case cases[] = {
      {1, 1, 1, false},  // the emoji pop: out and back, nothing more
      {10, 1, 0.5f, true},
      {10, 0, 0.5f, false},
      {20, 0.5f, 1, true},
  };
  watchScale = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato << ", elasticity " << c.elasticity);
    go->transform.localScale = start;
    const Vec3 punch{0.8f, 0.8f, 0};
    auto trace =
        Trace([&] { return Tweens::PunchScale(go, punch, c.duration, c.vibrato, c.elasticity); });
    // There is one sample a frame, 0.5 / 0.05 = 10 or 1 / 0.05 = 20; rounding keeps a quotient
    // just below a whole number from losing a frame.
    ASSERT_EQ(trace.size(), static_cast<size_t>(std::lround(c.duration / kStep)));
    EXPECT_EQ(trace.back(), start) << "exactly";
    float highest = -1e9f, lowest = 1e9f;
    for (const Vec3& v : trace) {
      highest = std::max(highest, v.x - start.x);
      lowest = std::min(lowest, v.x - start.x);
      // The punch has equal x and y and no z, so any difference between the two offsets is
      // movement off its line.
      EXPECT_NEAR(v.x - start.x, v.y - start.y, 1e-5f) << "along the punch only";
      EXPECT_EQ(v.z, start.z);
    }
    EXPECT_NEAR(highest, 0.8f, 0.1f) << "reaches about the full punch";
    EXPECT_LE(highest, 0.8f + 1e-5f);
    if (c.crossesBack) {
      EXPECT_LT(lowest, -0.1f);
      // Elasticity scales how far the swing may go past the start: with 0.5 the limit is -0.8 *
      // 0.5 = -0.4.
      EXPECT_GE(lowest, -0.8f * c.elasticity - 1e-5f);
    } else {
      EXPECT_GE(lowest, -1e-5f);
    }
  }
}

TEST_F(PunchShakeTest, ShakeStaysWithinItsStrengthAndEndsExactlyAtTheStart) {
  go->transform.localPosition = start;
  auto trace = Trace([&] { return Tweens::ShakePosition(go, 1, 15, 35, 90); });
  ASSERT_EQ(trace.size(), 20u);
  EXPECT_EQ(trace.back(), start);
  float early = 0, late = 0;
  // The last sample is left out because it is the start itself; writing i + 1 < size also keeps an
  // empty trace from wrapping below zero.
  for (size_t i = 0; i + 1 < trace.size(); ++i) {
    const Vec3 d = trace[i] - start;
    EXPECT_LE(std::abs(d.x), 15 + 1e-3f);
    EXPECT_LE(std::abs(d.y), 15 + 1e-3f);
    EXPECT_EQ(d.z, 0.0f) << "a float strength leaves the depth alone";
    (i < 8 ? early : late) = std::max(i < 8 ? early : late, std::hypot(d.x, d.y));
  }
  EXPECT_GT(early, 5.0f);
  EXPECT_LT(late, early) << "fades out";
}

TEST_F(PunchShakeTest, ShakeWithoutFadeOrRandomnessJoltsBackAndForthOnOneLine) {
  go->transform.localPosition = start;
  // Ten jolts in 1 s take 0.1 s each, or two frames, so a jolt ends at every odd index: 1 for the
  // first, 5 for the third.
  auto trace = Trace([&] { return Tweens::ShakePosition(go, 1, 10, 10, 0, false, false); }, 20);
  ASSERT_EQ(trace.size(), 20u);
  const Vec3 first = trace[1] - start;  // the end of the first jolt
  EXPECT_NEAR(std::hypot(first.x, first.y), 10, 1e-3f) << "full strength";
  for (size_t i = 0; i + 1 < trace.size(); ++i) {
    const Vec3 d = trace[i] - start;
    // The cross product of two offsets is zero when they share a line, whichever side of the start
    // they are on.
    EXPECT_NEAR(d.x * first.y - d.y * first.x, 0, 1e-2f) << "on the line of the first jolt";
  }
  const Vec3 third = trace[5] - start;  // the end of the third jolt: back on the first side
  EXPECT_NEAR(third.x, first.x, 1e-3f);
  EXPECT_EQ(trace.back(), start);
}

TEST_F(PunchShakeTest, SnappingRoundsOnTheWayButEndsOnTheExactStart) {
  go->transform.localPosition = start;
  auto trace = Trace([&] { return Tweens::ShakePosition(go, 0.5f, 20, 25, 90, true); });
  for (size_t i = 0; i + 1 < trace.size(); ++i) {
    EXPECT_EQ(trace[i].x, std::round(trace[i].x));
    EXPECT_EQ(trace[i].y, std::round(trace[i].y));
  }
  EXPECT_EQ(trace.back(), start);
}

TEST_F(PunchShakeTest, ASeededShakeRepeatsAndAnotherSeedDoesNot) {
  auto run = [&](uint64_t seed) {
    go->transform.localPosition = start;
    // The seed is set before the shake is made, and the position is put back first, so the seed is
    // the only thing that differs between runs.
    Random::InitState(seed);
    return Trace([&] { return Tweens::ShakePosition(go, 0.15f, 10, 30, 90); });
  };
  const auto first = run(7);
  // 0.15 s at 0.05 s a frame gives three samples, the last of them the start.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

}  // namespace
