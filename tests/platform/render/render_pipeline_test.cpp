/*
 * Checks how a pipeline turns the scene and the registered overlays into one frame, first as a
 * command list and then as a saved picture. The order check needs no pixels: everything drawn gets
 * its own shade of red, and the shades are read back from the vertices. The second test has no
 * active renderer, runs frames that must stay empty, then takes a screenshot through a temporary
 * renderer.
 */
#include "platform/render/render_pipeline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

namespace {

class RenderPipelineTest : public ::testing::Test {
 protected:
  SpriteRenderer& NewSprite(int order, Color color) {
    auto& s = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    s.sprite = sprite;
    s.sortingOrder = order;
    s.color = color;
    return s;
  }
  App app;
  // 64 bytes of 255 are 4 x 4 opaque white RGBA pixels, so a sprite's colour comes from its tint
  // alone.
  std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>(
      std::make_shared<Texture>(4, 4, std::vector<uint8_t>(64, 255)), 4.0f);
  RenderPipeline pipeline;
};

// Behind overlays, then each camera (background, world by sorting order), then the interface, then
// canvas particles: read back as the colours of the commands in drawing order.
TEST_F(RenderPipelineTest, FrameIsDrawnInPassOrder) {
  const Color behind(0.1f, 0, 0), background(0.2f, 0, 0), front(0.5f, 0, 0);
  auto& cam = GameObject::Create("camera")->AddComponent<Camera>();
  cam.backgroundColor = background;
  cam.viewport = {0, 200, 1080, 1500};
  // The higher order is created first, so 0.3 before 0.4 can only come from sorting, not from
  // creation order.
  NewSprite(5, Color(0.4f, 0, 0));
  NewSprite(-1, Color(0.3f, 0, 0));
  auto& fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
  fx.space = ParticleSystem::Space::Canvas;
  fx.startColors = {Color(0.6f, 0, 0)};
  fx.Emit(1);
  // Draws in both passes: b true gives 0.1 behind the cameras, false gives 0.5 in front of the
  // world.
  const int a = RenderPipeline::AddOverlay([&](DrawList& l, bool b) {
    l.AddRect({0, 0, 10, 10}, b ? behind : front);
  });
  auto r = Renderer::CreateOffscreen(108, 192);
  const auto quads = [&](std::vector<bool>* clipped) {
    DrawList list;
    pipeline.BuildFrame(*r, list);
    std::vector<float> order;  // every item is one quad
    for (const DrawCommand& cmd : list.commands())
      for (size_t i = 0; i < cmd.vertices.size(); i += 4) {
        order.push_back(cmd.vertices[i].color.r);
        if (clipped) clipped->push_back(cmd.clipped);
      }
    return order;
  };
  std::vector<bool> clipped;
  EXPECT_EQ(quads(&clipped), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}));
  EXPECT_EQ(clipped, (std::vector<bool>{false, false, true, true, false, false}))
      << "the world is clipped to the camera's viewport";
  // A camera over the whole canvas hides what is behind it: its colour becomes the clear.
  cam.viewport = {0, 0, 1080, 1920};
  EXPECT_EQ(quads(nullptr), (std::vector<float>{0.3f, 0.4f, 0.5f, 0.6f}));
  // Overlays are registered statically and this lambda refers to locals of the test, so it must be
  // removed before they go.
  RenderPipeline::RemoveOverlay(a);
}

TEST_F(RenderPipelineTest, HeadlessFramesDrawNothingAndScreenshotsNeedNoWindow) {
  auto& cam = GameObject::Create("camera")->AddComponent<Camera>();
  cam.backgroundColor = Color(0, 0.5f, 0);
  SpriteRenderer& s = NewSprite(0, Color::white());
  pipeline.Install(app);
  ASSERT_EQ(Renderer::Active(), nullptr);
  app.Run(2);
  EXPECT_EQ(pipeline.lastVertexCount(), 0u);

  const auto path = std::filesystem::temp_directory_path() / "drawguess_screenshot_test.png";
  ASSERT_TRUE(pipeline.Screenshot(path.string(), 270, 480));
  auto png = Texture::LoadPNG(path.string());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 270);
  // Green at row 10, column 10: 0.5 * 255 = 127.5, stored as 128. The white sprite does not reach
  // this corner.
  EXPECT_EQ(png->pixels()[(10 * 270 + 10) * 4 + 1], 128);  // the camera's background
  EXPECT_EQ(s.sprite->texture()->backendHandle, nullptr) << "the temporary renderer let go";
  std::filesystem::remove(path);
}

}  // namespace
