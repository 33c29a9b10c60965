#include "platform/render/rounded_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace {

// The sliced box drawn by the software renderer over a striped ground, against the box worked
// out here pixel by pixel from 8 x 8 samples (its area in each pixel): at whole and fractional
// places, with and without a border, translucent, as a disc, and cut by a clip.
class RoundedBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(1080, 1920);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override { RoundedBoxes::Clear(); }

  std::shared_ptr<Texture> Draw(const RoundedBox* box, const Rect* clip) {
    DrawList list;
    for (int i = 0; i < 12; ++i)  // stripes, so blending shows
      list.AddRect({0, static_cast<float>(i * 160), 1080, 80}, Color(0.2f, 0.6f, 0.3f, 1));
    if (clip) list.PushClip(*clip);
    if (box) RoundedBoxes::Append(list, *box, {});
    if (clip) list.PopClip();
    renderer->BeginFrame({1, 1, 1, 1});
    renderer->Draw(list);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }

  static float Distance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    const float qx = std::fabs(px - x0 - hx) - (hx - r), qy = std::fabs(py - y0 - hy) - (hy - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
  }

  // The box's straight colour and coverage in pixel (x, y), from 16 x 16 samples where an
  // outline passes near.
  static Color Expected(const RoundedBox& b, int x, int y) {
    const float half = std::min(b.x1 - b.x0, b.y1 - b.y0) / 2;
    const float r = std::min(b.radius, half), w = std::min(b.border, half);
    const auto outer = [&](float px, float py) {
      return Distance(px, py, b.x0, b.y0, b.x1, b.y1, r);
    };
    const auto inner = [&](float px, float py) {
      return w <= 0
                 ? -1e9f
                 : Distance(px, py, b.x0 + w, b.y0 + w, b.x1 - w, b.y1 - w, std::max(r - w, 0.0f));
    };
    const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
    const float o = outer(cx, cy), i = inner(cx, cy);
    const int n = std::fabs(o) < 1.5f || std::fabs(i) < 1.5f ? 16 : 1;
    float cover = 0, red = 0, green = 0, blue = 0;
    for (int sy = 0; sy < n; ++sy)
      for (int sx = 0; sx < n; ++sx) {
        const float px =
            static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / static_cast<float>(n);
        const float py =
            static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / static_cast<float>(n);
        if (outer(px, py) > 0) continue;
        const Color c = inner(px, py) < 0 ? b.fill : b.borderColor;
        cover += c.a;
        red += c.r * c.a;
        green += c.g * c.a;
        blue += c.b * c.a;
      }
    if (cover <= 0) return Color::clear();
    return {red / cover, green / cover, blue / cover, cover / static_cast<float>(n * n)};
  }

  std::unique_ptr<Renderer> renderer;
};

TEST_F(RoundedBoxTest, CoversEachPixelAsTheShapeDoes) {
  struct Case {
    const char* name;
    RoundedBox box;
    bool clipped;
  };
  const Color fill{0.95f, 0.75f, 0.2f, 1}, border{0.1f, 0.15f, 0.4f, 1};
  const Case cases[] = {
      {"key on whole pixels", {100, 200, 199, 341, 19, 3, fill, border}, false},
      {"panel at fractions", {100.3f, 200.7f, 719.6f, 488.2f, 40, 6, fill, border}, false},
      {"no border", {50.5f, 60.25f, 300, 180, 30, 0, fill, border}, false},
      {"translucent",
       {120, 300, 520, 560, 36, 4, fill.WithAlpha(0.5f), border.WithAlpha(0.7f)},
       false},
      {"disc", {400.4f, 900.1f, 555.4f, 1055.1f, 1000, 4, fill, border}, false},
      {"square with a border", {600, 1200, 900, 1400, 0, 3, fill, border}, false},
      {"border wider than the radius", {100, 1300, 400, 1500, 4, 12, fill, border}, false},
      {"clipped", {100.3f, 200.7f, 719.6f, 488.2f, 40, 6, fill, border}, true},
  };
  const Rect clip{300, 1500, 200, 150};  // canvas units, y up: across the panel's top edge
  const auto ground = Draw(nullptr, nullptr);
  ASSERT_TRUE(ground);
  for (const Case& c : cases) {
    const auto picture = Draw(&c.box, c.clipped ? &clip : nullptr);
    ASSERT_TRUE(picture);
    int edge = 0, wrong = 0;
    float worst = 0;
    for (int y = 0; y < 1920; ++y)
      for (int x = 0; x < 1080; ++x) {
        const size_t i = (static_cast<size_t>(y) * 1080 + static_cast<size_t>(x)) * 4;
        const bool inClip = !c.clipped || (x >= clip.x && x < clip.x + clip.w &&
                                           1920 - y > clip.y && 1920 - y <= clip.y + clip.h);
        const Color e = inClip ? Expected(c.box, x, y) : Color::clear();
        float d = 0;
        for (size_t k = 0; k < 3; ++k) {
          const float under = ground->pixels()[i + k] / 255.0f;
          const float want = under + ((&e.r)[k] - under) * e.a;
          d = std::max(d, std::fabs(picture->pixels()[i + k] / 255.0f - want));
        }
        if (e.a > 0 && e.a < 1) ++edge;
        if (d > 0.05f) ++wrong;
        worst = std::max(worst, d);
      }
    // A soft pixel's ramp and its true area part a little on curves; nothing else may differ.
    EXPECT_LT(worst, 0.2f) << c.name;
    EXPECT_LT(wrong, edge / 4 + 1) << c.name << " (" << edge << " edge pixels)";
  }
}

// A still box is made once: drawing it again, or an identical one, makes no new picture; keys of
// one size share it wherever they stand on whole pixels.
TEST_F(RoundedBoxTest, OnePictureServesEveryBoxOfTheSameLook) {
  RoundedBoxes::Clear();
  DrawList list;
  const Color fill{1, 1, 1, 1}, border{0, 0, 0, 1};
  for (int i = 0; i < 10; ++i) {
    const float x = 20 + 105 * static_cast<float>(i);
    RoundedBoxes::Append(list, {x, 100, x + 99, 241, 19, 3, fill, border}, {});
  }
  EXPECT_EQ(RoundedBoxes::cached(), 1u);
  RoundedBoxes::Append(list, {20, 400, 119, 541, 19, 3, fill.WithAlpha(0.5f), border}, {});
  EXPECT_EQ(RoundedBoxes::cached(), 2u);
}

}  // namespace
