// Draws a frame of every kind of thing this layer draws with the software renderer, saves it as a
// PNG (to look at) and checks pixels where the picture is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/particle_textures.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/stroke_layer.h"
#include "platform/render/texture.h"

namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba PixelAt(const Texture& t, Vec2 pixel) {
  const size_t i = (static_cast<size_t>(pixel.y) * static_cast<size_t>(t.width()) +
                    static_cast<size_t>(pixel.x)) *
                   4;
  const auto& p = t.pixels();
  return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

int Brightness(Rgba c) { return (c.r + c.g + c.b) / 3; }

// A round picture with a vertical gradient, standing in for an avatar.
std::shared_ptr<Texture> Badge() {
  const int n = 96;
  std::vector<uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      uint8_t* p = &px[(y * n + x) * 4];
      p[0] = static_cast<uint8_t>(60 + 150 * y / n);
      p[1] = 140;
      p[2] = static_cast<uint8_t>(230 - 100 * y / n);
      p[3] = static_cast<uint8_t>(std::clamp((1 - d) * n / 2, 0.0f, 1.0f) * 255);
    }
  return std::make_shared<Texture>(n, n, std::move(px));
}

class RenderPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::InitState(42);
    renderer = Renderer::CreateOffscreen(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    Renderer::SetActive(renderer.get());
    camera = &GameObject::Create("camera")->AddComponent<Camera>();
    camera->orthographicSize = 10;  // 20 world units high, 96 canvas units a world unit
    camera->backgroundColor = Color::Hex(0xF4F1EA);
  }
  void TearDown() override { Renderer::SetActive(nullptr); }

  LineRenderer& Stroke(std::vector<Vec3> points, float width, Color color) {
    auto& line = GameObject::Create("stroke")->AddComponent<LineRenderer>();
    line.width = width;
    line.color = color;
    line.sortingOrder = 1;
    for (Vec3 p : points) line.AddPosition(p);
    return line;
  }

  App app;
  std::unique_ptr<Renderer> renderer;
  Camera* camera = nullptr;
  RenderPipeline pipeline;
};

TEST_F(RenderPictureTest, StrokesTextEmojiSpritesAndParticles) {
  // Board: a white layer with baked strokes, and one live stroke on top.
  auto* boardObject = GameObject::Create("board");
  auto& layer = boardObject->AddComponent<StrokeLayer>();
  layer.worldRect = {-5, -1, 10, 8};
  std::vector<Vec3> wave;
  for (int i = 0; i <= 60; ++i)
    wave.push_back({-4.2f + i * 0.14f, 5.5f + std::sin(i * 0.25f) * 0.8f});
  layer.Bake(Stroke(wave, 0.08f, Color::Hex(0x222222)));
  std::vector<Vec3> zigzag = {{-4, 3}, {-3, 4.2f}, {-2, 3}, {-1, 4.2f}, {0, 3}};
  layer.Bake(Stroke(zigzag, 0.3f, Color::Hex(0xE63946)));
  std::vector<Vec3> circle;
  for (int i = 0; i <= 48; ++i)
    circle.push_back({2.5f + 1.4f * std::cos(i * 0.1309f), 3.4f + 1.4f * std::sin(i * 0.1309f)});
  layer.Bake(Stroke(circle, 0.5f, Color::Hex(0x1D7BD8)));
  Stroke({{-4, 0.2f}, {-4, 0.2f}}, 0.6f, Color::Hex(0x2A9D8F));  // a tap: a dot
  LineRenderer& live = Stroke({{-2.5f, 0}, {-1, 1.5f}, {0.5f, 0}, {2, 1.5f}, {4, 0.2f}}, 0.18f,
                              Color::Hex(0x000000));

  // Sprites in a row, one flipped and tinted.
  auto badge = std::make_shared<Sprite>(Badge(), 64.0f);
  auto star =
      std::make_shared<Sprite>(ParticleTextures::Make(ParticleTextures::Shape::Star), 40.0f);
  for (int i = 0; i < 4; ++i) {
    auto& s = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    s.sprite = i % 2 ? star : badge;
    s.color = i == 3 ? Color::Hex(0xFFB400) : Color::white();
    s.flipY = i == 2;
    s.gameObject().transform.localPosition = {-3.6f + i * 2.4f, -3};
    s.gameObject().transform.localRotation = i == 1 ? 20.0f : 0.0f;
  }

  // A burst of particles, advanced a little so they have spread.
  auto& burst = GameObject::Create("stars")->AddComponent<ParticleSystem>();
  burst.ApplyPreset(ParticleSystem::Preset::Stars);
  burst.gameObject().transform.localPosition = {-2.5f, -6.8f};
  auto& confetti = GameObject::Create("confetti")->AddComponent<ParticleSystem>();
  confetti.ApplyPreset(ParticleSystem::Preset::Confetti, 190);
  confetti.space = ParticleSystem::Space::Canvas;
  confetti.gameObject().transform.localPosition = {900, 150};
  confetti.emitAngle = 120;
  app.Run(20);

  // Text and emoji, drawn by an overlay as the interface does.
  static constexpr const char* kAccents = "ÉLÈVE Ñandú Ç Ã Õ À Ù Ê — Crème";
  static constexpr const char* kEmoji = "Bold: ¡Qué bien! 😀 👍 ❤️ 🎉 ⭐ 🐱";
  Font& font = Font::Default();
  ASSERT_TRUE(font.loaded());
  const float scale = renderer->canvasScale();
  const int overlay = RenderPipeline::AddOverlay([&](DrawList& list, bool behind) {
    if (behind) return;
    list.AddRect({40, 1700, 1000, 180}, Color::Hex(0xFFFFFF));
    font.DrawLine(list, kAccents, {60, 1800}, 52, Color::Hex(0x1B1B1B), false, scale);
    font.DrawLine(list, kEmoji, {60, 1725}, 52, Color::Hex(0x2B4C7E), true, scale);
  });

  pipeline.RenderFrame();
  RenderPipeline::RemoveOverlay(overlay);
  const auto dir = std::filesystem::temp_directory_path() / "drawguess_render";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "picture.png").string();
  ASSERT_TRUE(renderer->SavePNG(path));
  ASSERT_TRUE(std::filesystem::exists(path));

  auto frame = renderer->ReadPixels();
  ASSERT_NE(frame, nullptr);
  const auto at = [&](Vec2 world) {
    return PixelAt(*frame, renderer->CanvasToWindow(camera->WorldToScreenPoint(world)));
  };
  // On the live stroke and on the baked red zigzag: the stroke's colour.
  EXPECT_LT(Brightness(at({-1.75f, 0.75f})), 40);
  const Rgba red = at({-3.5f, 3.6f});
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.g, 90);
  // Away from every stroke on the board: the layer's white.
  EXPECT_GT(Brightness(at({-1, 2.2f})), 250);
  // Off the board: the camera's background.
  const Rgba bg = at({0, 7.35f});
  EXPECT_EQ(bg.r, 0xF4);
  EXPECT_EQ(bg.b, 0xEA);
  // The emoji keep their colours (the grinning face is yellow) and the text is dark on white.
  const auto canvasPixel = [&](Vec2 canvas) {
    return PixelAt(*frame, renderer->CanvasToWindow(canvas));
  };
  const auto runs = font.LayoutLine(kEmoji, 52, true);
  const auto face =
      std::find_if(runs.begin(), runs.end(), [](const LineRun& r) { return r.span.emoji; });
  ASSERT_NE(face, runs.end());
  const Rect box = font.EmojiBox(52);
  const Rgba yellow = canvasPixel({60 + face->x + box.x + box.w / 2, 1725 + box.y + box.h * 0.82f});
  EXPECT_GT(yellow.r, 200);
  EXPECT_GT(yellow.g, 150);
  EXPECT_LT(yellow.b, 120);
  int darkest = 255;
  const float capWidth = font.Measure("É", 52);
  for (float x = 60; x < 60 + capWidth; x += 1)
    for (float y = 1800; y < 1800 + 36; y += 1)
      darkest = std::min(darkest, Brightness(canvasPixel({x, y})));
  EXPECT_LT(darkest, 60);
  EXPECT_GT(Brightness(canvasPixel({1000, 1860})), 250);  // the panel right of the text
  EXPECT_EQ(layer.fullRedraws(), 1);
  EXPECT_FALSE(live.baked());
}

}  // namespace
