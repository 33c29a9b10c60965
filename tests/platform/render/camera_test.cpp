#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/app.h"
#include "platform/core/game_object.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  Camera& NewCamera(Vec3 at, float size) {
    auto& c = GameObject::Create("camera")->AddComponent<Camera>();
    c.transform().localPosition = at;
    c.orthographicSize = size;
    return c;
  }
  App app;
};

TEST_F(CameraTest, WorldAndCanvasMapBothWays) {
  Camera& cam = NewCamera({0, 1.3f, -10}, 11.56f);
  // The camera's position is the viewport centre; orthographicSize is half the visible height.
  EXPECT_EQ(cam.WorldToScreenPoint(Vec2{0, 1.3f}), Vec2(540, 960));
  EXPECT_NEAR(cam.WorldToScreenPoint(Vec2{0, 1.3f + 11.56f}).y, 1920, 1e-3f);
  EXPECT_NEAR(cam.visibleWorldRect().w, 2 * 11.56f * 1080 / 1920, 1e-3f);

  cam.viewport = {100, 300, 800, 1000};  // a part of the canvas
  for (Vec2 w : {Vec2{0, 0}, Vec2{-3.5f, 7}, Vec2{12, -40}}) {
    const Vec2 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(w));
    EXPECT_NEAR(back.x, w.x, 1e-4f);
    EXPECT_NEAR(back.y, w.y, 1e-4f);
  }
  EXPECT_EQ(cam.WorldToScreenPoint(Vec2{0, 1.3f}), Vec2(500, 800));
  // Depth: a point 10 in front of a camera at z = -10 is on the z = 0 plane, and back.
  EXPECT_FLOAT_EQ(cam.ScreenToWorldPoint(Vec3{500, 800, 10}).z, 0);
  EXPECT_FLOAT_EQ(cam.WorldToScreenPoint(Vec3{0, 0, 0}).z, 10);
}

TEST_F(CameraTest, MainIsTheEnabledCameraOfLowestDepth) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& a = NewCamera({}, 5);
  Camera& b = NewCamera({}, 5);
  b.depth = -1;
  EXPECT_EQ(Camera::main(), &b);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &a}));
  b.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &a);
}

}  // namespace
