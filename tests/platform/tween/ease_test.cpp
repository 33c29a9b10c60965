/*
 * Checks the easing curves first as plain functions and then through running tweens. One table of
 * eases drives both the test of their general shape and the test of the values a tween writes, so
 * a row added there is covered by both. The bounce and back curves get extra checks at points
 * where their values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/ease.h"
#include "tween_fixture.h"

namespace {

struct Named {
  Ease ease;
  const char* name;
};

// A curve missing from this table is skipped silently by the loops over it; the name only labels
// failures.
constexpr Named kEases[] = {
    {Ease::Linear, "Linear"},           {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},         {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},         {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},   {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},       {Ease::InOutQuart, "InOutQuart"},
    {Ease::InSine, "InSine"},           {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},     {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},         {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

// Exact ends would hide a wrong formula behind the clamp: the curve must also arrive there
// smoothly, and pass through 0.5 at the middle where it is symmetric.
TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumps) {
  for (const Named& e : kEases) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(EaseValue(e.ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(e.ease, 1), 1.0f);
    // At 0.0001 from an end a curve may be off by 0.002, which allows a slope of up to 20 there.
    EXPECT_NEAR(EaseValue(e.ease, 1e-4f), 0.0f, 2e-3f);
    EXPECT_NEAR(EaseValue(e.ease, 1 - 1e-4f), 1.0f, 2e-3f);
    float previous = 0;
    // The limit of 0.02 for a step of 0.001 is again a slope of 20; a gap between two pieces of a
    // curve would exceed it.
    for (int i = 1; i <= 1000; ++i) {  // no step bigger than a steep curve allows
      const float v = EaseValue(e.ease, i / 1000.0f);
      EXPECT_LT(std::abs(v - previous), 0.02f) << "at " << i / 1000.0f;
      previous = v;
    }
  }
  for (Ease symmetric : {Ease::Linear, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                         Ease::InOutSine, Ease::InOutBack, Ease::InOutBounce})
    EXPECT_NEAR(EaseValue(symmetric, 0.5f), 0.5f, 1e-6f);
}

TEST(EaseTest, DefaultIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75, and InQuad is 0.5 * 0.5 = 0.25, so swapped
  // formulas would show.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
}

TEST(EaseTest, BounceTouchesTheEndAndFallsBackBetweenBounces) {
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);  // first landing
  // In the standard curve this is 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.015625 + 0.75.
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);  // up in the air again
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 2 / 2.75f), 1.0f, 1e-5f);  // second landing
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 0.8f), 0.94f, 1e-4f);
  for (int i = 0; i <= 100; ++i) EXPECT_LE(EaseValue(Ease::OutBounce, i / 100.0f), 1.0f + 1e-6f);
  // InBounce is OutBounce turned about the centre, 1 - OutBounce(1 - t), and at one half both use
  // the same point.
  EXPECT_NEAR(EaseValue(Ease::InBounce, 0.5f), 1 - 0.765625f, 1e-5f);
}

TEST(EaseTest, BackOvershootsThenSettles) {
  // With the usual constant 1.70158 this is 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975;
  // InBack mirrors it below zero.
  EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f), 1.0876975f, 1e-5f);
  EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f), -0.0876975f, 1e-5f);
  float peak = 0;
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 1000.0f));
  EXPECT_NEAR(peak, 1.1f, 0.002f) << "the classic overshoot of about 10 %";
  EXPECT_LT(EaseValue(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(EaseValue(Ease::InOutBack, 0.9f), 1.0f);
}

class EaseTweenTest : public TweenFixture {};

// Through a real tween: the setter gets exactly the start when it starts and exactly the end.
TEST_F(EaseTweenTest, EveryEaseWritesTheExactStartAndEndValues) {
  for (const Named& e : kEases) {
    SCOPED_TRACE(e.name);
    value = 0.1f;
    writes.clear();
    Float(0.7f, 0.3f).SetEase(e.ease).SetDelay(kStep);
    // One frame of delay and six of movement need fewer than 12 frames, so a write after the end
    // would raise the count.
    Frames(12);
    ASSERT_EQ(writes.size(), 7u) << "the start frame plus six frames of 0.05 s";
    EXPECT_EQ(writes.front(), 0.1f);
    EXPECT_EQ(writes.back(), 0.7f);
    // The fourth write is at 0.15 s of 0.3 s, so a curve that stood still until its end would fail
    // here.
    EXPECT_NE(writes[3], 0.1f);
  }
}

}  // namespace
