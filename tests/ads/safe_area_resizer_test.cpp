/*
 * Checks that a panel's anchors follow the screen's safe area as fractions of the screen, are
 * rewritten only when that area changes, and that an object without a rectangle is removed with a
 * log message.
 */
#include "ads/safe_area_resizer.h"

#include <gtest/gtest.h>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/device_screen.h"
#include "platform/ui/rect_transform.h"

namespace {
using Orvalis::SafeAreaResizer;

class SafeAreaResizerTest : public ::testing::Test {
 protected:
  void TearDown() override { DeviceScreen::ResetSafeArea(); }
  App app;
};

TEST_F(SafeAreaResizerTest, PanelCoversTheSafeAreaAndFollowsOnlyItsChanges) {
  RectTransform& panel = RectTransform::Create("Panel");
  panel.gameObject().AddComponent<SafeAreaResizer>();
  EXPECT_EQ(panel.anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(panel.anchorMax, (Vec2{1, 1}));

  // Serves as a marker: it would be overwritten if the area were applied in every frame.
  panel.anchorMax = {0.5f, 0.5f};  // an unchanged area is not applied again
  app.Step(1.0 / 60);
  EXPECT_EQ(panel.anchorMax, (Vec2{0.5f, 0.5f}));

  // The area starts at 60 and is 1740 high, so its top is at 1800, or 0.9375 of 1920.
  DeviceScreen::SetSafeArea({0, 60, 1080, 1740});  // a notch above, a bar below
  app.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(panel.anchorMin.y, 60.0f / 1920);
  EXPECT_FLOAT_EQ(panel.anchorMax.y, 1800.0f / 1920);
  EXPECT_FLOAT_EQ(panel.anchorMax.x, 1);
}

TEST_F(SafeAreaResizerTest, AnObjectWithoutARectangleIsRemoved) {
  Log::ClearRecent();
  GameObject* plain = GameObject::Create("Plain");
  plain->AddComponent<SafeAreaResizer>();
  app.Step(1.0 / 60);
  EXPECT_EQ(GameObject::Find("Plain"), nullptr);
  EXPECT_NE(Log::Recent().find("\"Plain\" has no interface rectangle"), std::string::npos);
}
}  // namespace
