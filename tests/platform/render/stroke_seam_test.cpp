// Thick strokes drawn by the software renderer are solid inside: no seam along a straight run,
// wherever the run falls between pixel rows or columns.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace {

TEST(StrokeSeamTest, StraightRunsAreSolidAtEveryOffset) {
  App app;
  auto& cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam.orthographicSize = 96;  // 10 canvas units (pixels here) per world unit
  cam.backgroundColor = Color::white();
  LineRenderer* lines[16];
  for (int i = 0; i < 16; ++i) {
    auto& line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line.width = 1.3f;
    line.color = Color::black();
    // Horizontal and vertical runs of four collinear segments, a sixteenth of a pixel apart.
    const float shift = 0.00625f * static_cast<float>(i);
    for (int k = 0; k < 5; ++k) {
      if (i % 2 == 0)
        line.AddPosition({-40 + 4.0f * k, -60 + 5.0f * i + shift, 0});
      else
        line.AddPosition({-40 + 5.0f * i + shift, 10 + 4.0f * k, 0});
    }
    lines[i] = &line;
  }
  auto renderer = Renderer::CreateOffscreen(1080, 1920);
  ASSERT_NE(renderer, nullptr);
  RenderPipeline pipeline;
  pipeline.RenderFrame(renderer.get());
  std::shared_ptr<Texture> picture = renderer->ReadPixels();
  ASSERT_NE(picture, nullptr);
  for (int i = 0; i < 16; ++i) {
    const Vec3 a = lines[i]->GetPosition(0), b = lines[i]->GetPosition(4);
    int light = 0;
    // Every pixel within 4 pixels of the centre line (the half width is 6.5).
    for (float t = 0.1f; t < 0.9f; t += 0.01f) {
      for (float across = -4; across <= 4; across += 1) {
        const Vec3 p = Vec3::Lerp(a, b, t);
        const Vec2 at = cam.WorldToScreenPoint(
            i % 2 == 0 ? Vec2{p.x, p.y + across / 10} : Vec2{p.x + across / 10, p.y});
        const int col = static_cast<int>(at.x), row = 1919 - static_cast<int>(at.y);
        const uint8_t* px = &picture->pixels()[(static_cast<size_t>(row) * 1080 + col) * 4];
        if (px[0] > 40) ++light;
      }
    }
    EXPECT_EQ(light, 0) << "line " << i << (i % 2 == 0 ? " (horizontal)" : " (vertical)");
  }
}

}  // namespace
