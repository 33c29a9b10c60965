/*
 * Starts tweens on a box under the fixture's canvas, steps the app a set number of frames, then
 * reads the fields the tweens drive. Frame uses a fixed step of 1/60 s, so an expected value
 * follows from the frame count and not from the speed of the machine. The tests look at values on
 * the way, at the end, and after the element is destroyed.
 */
#include "platform/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "ui_fixture.h"

namespace {

class UiTweensTest : public ::testing::Test, public UiFixture {};

TEST_F(UiTweensTest, ShortcutsReachTheirEndOnTheFrameClock) {
  RectTransform& token = Box("token", nullptr, {100, 100, 100, 140});
  auto& group = token.gameObject().AddComponent<CanvasGroup>();
  Image& face = token.gameObject().AddComponent<Image>();
  group.alpha = 0;
  face.fillAmount = 1;
  bool faded = false;
  UiTweens::Fade(group, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&faded] { faded = true; });
  UiTweens::FillAmount(face, 0, 0.5f).SetEase(Ease::Linear);
  UiTweens::AnchorPosY(token, -70, 0.25f).SetEase(Ease::OutBounce);
  UiTweens::Color(face, {1, 0, 0, 1}, 0.25f);
  const float startX = token.anchoredPosition.x;

  Frame(8);  // 8 of the 15 steps of a quarter second
  EXPECT_NEAR(group.alpha, 8.0f / 15, 1e-3f);
  EXPECT_FALSE(faded);
  Frame(7);
  EXPECT_TRUE(faded);
  EXPECT_FLOAT_EQ(group.alpha, 1);
  EXPECT_FLOAT_EQ(token.anchoredPosition.y, -70);
  EXPECT_FLOAT_EQ(token.anchoredPosition.x, startX);  // only y moves
  EXPECT_EQ(face.color, (Color{1, 0, 0, 1}));
  // The 15 frames so far are 0.25 s, half of this linear 0.5 s run from 1 to 0; the next 15 finish
  // it.
  EXPECT_NEAR(face.fillAmount, 0.5f, 1e-3f);
  Frame(15);
  EXPECT_FLOAT_EQ(face.fillAmount, 0);
}

TEST_F(UiTweensTest, ShakeAndPunchComeBackToWhereTheyStarted) {
  Random::InitState(3);
  RectTransform& token = Box("token", nullptr, {300, 300, 100, 140});
  token.anchoredPosition = {350, -70};
  UiTweens::ShakeAnchorPos(token, 0.15f, 10, 30, 90);
  UiTweens::PunchScale(token, {0.2f, 0.2f, 0}, 0.3f);
  Frame(5);
  EXPECT_NE(token.anchoredPosition, (Vec2{350, -70}));
  // 35 frames in all are about 0.58 s, past both the 0.15 s shake and the 0.3 s punch.
  Frame(30);
  EXPECT_EQ(token.anchoredPosition, (Vec2{350, -70}));
  EXPECT_EQ(token.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(UiTweensTest, ATweenDiesWithItsElement) {
  RectTransform& token = Box("token", nullptr, {0, 0, 100, 100});
  UiTweens::AnchorPosX(token, 500, 1);
  Frame(2);
  // Only 2 of the tween's 60 frames have run, so it cannot have ended by itself.
  GameObject::Destroy(&token.gameObject());
  Frame(2);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
