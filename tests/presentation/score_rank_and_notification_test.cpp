/*
 * Checks two timed movements, a ranking that scrolls down and back and a banner that slides in and
 * out, by stepping the clock to moments around each change and reading the anchored position. Both
 * suites are the shared fixture under another name, so they run at its 1/60 s frame.
 */
#include <gtest/gtest.h>

#include "presentation/notification.h"
#include "presentation/score_rank.h"
#include "presentation_fixture.h"

namespace {

using ScoreRankTest = PresentationFixture;

TEST_F(ScoreRankTest, ScrollsDownAndBackWithAPauseAtEachEnd) {
  RectTransform& content = RectTransform::Create("Content");
  auto& rank = GameObject::Create("Rank")->AddComponent<ScoreRank>();
  rank._content = &content;
  rank._pause = 1;
  rank._movement = 2;
  rank._endPos = 300;
  struct Probe {
    double at;
    float y;
  };
  // One pass is 1 + 2 + 1 + 2 = 6 s; the second pass repeats the first.
  const Probe probes[] = {{0.9, 0}, {3.1, 300}, {3.9, 300}, {6.1, 0}, {6.9, 0}, {9.1, 300}};
  double now = 0;
  for (const Probe& p : probes) {
    // Run takes a duration, so each probe advances by the difference and the times must ascend.
    Run(p.at - now);
    now = p.at;
    EXPECT_NEAR(content.anchoredPosition.y, p.y, 1) << "at " << p.at << " s";
  }
}

using NotificationTest = PresentationFixture;

TEST_F(NotificationTest, SlidesInStaysAndSlidesOutColouredByType) {
  RectTransform& rect = RectTransform::Create("Banner");
  rect.anchoredPosition.y = 200;
  auto& banner = rect.gameObject().AddComponent<Notification>();
  banner._notificationText = &Label(rect.gameObject(), "Text");
  banner._notificationBar = &rect.gameObject().AddComponent<Image>();
  banner._showPosY = -100;
  banner._hiddenPosY = 200;

  banner.SetNotificationText("Ada is drawing", NotificationType::playerDraws);
  EXPECT_EQ(banner._notificationText->text, "Ada is drawing");
  EXPECT_EQ(banner._notificationBar->color, banner._drawColor);
  Run(0.35);
  EXPECT_TRUE(banner._showing);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -100);
  // Now 3.25 s after the text was set, shortly before the banner leaves; 0.45 s more covers the
  // slide out.
  Run(2.9);
  EXPECT_TRUE(banner._showing) << "three seconds shown, then the slide out";
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -100);
  Run(0.45);
  EXPECT_FALSE(banner._showing);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 200);

  banner.SetNotificationText("Bruno found it", NotificationType::playerHit);
  EXPECT_EQ(banner._notificationBar->color, banner._hitColor);
  banner.SetNotificationText("?", static_cast<NotificationType>(7));
  EXPECT_EQ(banner._notificationBar->color, banner._hitColor) << "other types keep the colour";
}

}  // namespace
