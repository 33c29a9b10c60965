/*
 * Checks how an Image is drawn by looking at the result: the canvas goes through an offscreen
 * renderer at one pixel per canvas unit, and the tests read colours back at chosen points. Render
 * must run after each change and before At, IsRed or IsWhite, which read the pixels of the last
 * Render. The background is white, so white means that nothing was drawn there and a
 * half-transparent colour reads as a mix with white.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas_group.h"
#include "ui_fixture.h"

namespace {

// Draws the canvas with the software renderer at 1:1 and reads pixels back at canvas points.
class ImageTest : public ::testing::Test, public UiFixture {
 protected:
  // Returns void because gtest's fatal assertions need that. The renderer is made on first use and
  // kept for later calls in the same test.
  void Render() {
    if (!renderer) renderer = Renderer::CreateOffscreen(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    DrawList list;
    canvas.Draw(list, renderer->canvasScale());
    renderer->BeginFrame({1, 1, 1, 1});
    renderer->Draw(list);
    renderer->EndFrame();
    pixels = renderer->ReadPixels();
  }
  // RGBA at a canvas point (y up).
  Color At(float x, float y) const {
    // Pixel rows run from the top down, so y is flipped: y = 960 reads row 959 and y = 0 the last
    // row, 1919. Points must lie within 0..1079 by 0..1919, as the index is not checked.
    const int px = static_cast<int>(x), py = 1919 - static_cast<int>(y);
    const uint8_t* p = &pixels->pixels()[static_cast<size_t>((py * 1080 + px) * 4)];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  bool IsRed(float x, float y) const {
    const Color c = At(x, y);
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
  }
  bool IsWhite(float x, float y) const {
    const Color c = At(x, y);
    return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
  }
  Image& Square() {
    Image& img = Panel("square", nullptr, {340, 760, 400, 400});  // centre (540, 960)
    img.color = {1, 0, 0, 1};
    return img;
  }

  std::unique_ptr<Renderer> renderer;
  std::shared_ptr<Texture> pixels;
};

// One fill setting with sample points that must be covered or bare. The points keep clear of the
// dividing line, so its soft edge cannot decide a result.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  Image::FillOrigin origin;
  bool clockwise;
  float amount;
  std::vector<Vec2> filled, empty;  // offsets from the square's centre
};

TEST_F(ImageTest, FillAmountShowsThePartFromTheOrigin) {
  // The square reaches 200 units each way from its centre. A clockwise 0.3 sweeps 108 degrees from
  // the top: {180, -30} lies at about 99 degrees and is filled, {100, -180} at about 151 and is
  // not. A quarter from the right covers offsets 100 to 200, so 150 is filled and 90 is empty.
  const FillCase cases[] = {
      {"clock quarter from twelve",
       Image::FillMethod::Radial360,
       Image::FillOrigin::Top,
       true,
       0.25f,
       {{100, 100}, {20, 180}, {180, 20}},
       {{-100, 100}, {100, -100}, {-100, -100}}},
      {"counter-clockwise quarter",
       Image::FillMethod::Radial360,
       Image::FillOrigin::Top,
       false,
       0.25f,
       {{-100, 100}},
       {{100, 100}, {-100, -100}}},
      {"clock 0.3: just past three o'clock",
       Image::FillMethod::Radial360,
       Image::FillOrigin::Top,
       true,
       0.3f,
       {{100, 100}, {180, -30}},
       {{100, -180}, {-100, 100}}},
      {"three quarters",
       Image::FillMethod::Radial360,
       Image::FillOrigin::Top,
       true,
       0.75f,
       {{100, 100}, {100, -100}, {-100, -100}},
       {{-100, 100}}},
      {"left half",
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Left,
       true,
       0.5f,
       {{-100, 0}, {-10, 150}},
       {{10, 0}, {150, -150}}},
      {"from the right",
       Image::FillMethod::Horizontal,
       Image::FillOrigin::Right,
       true,
       0.25f,
       {{150, 0}},
       {{90, 0}, {-100, 0}}},
      {"bottom 30 %",
       Image::FillMethod::Vertical,
       Image::FillOrigin::Bottom,
       true,
       0.3f,
       {{0, -150}},
       {{0, -70}, {0, 100}}},
      {"top 30 %",
       Image::FillMethod::Vertical,
       Image::FillOrigin::Top,
       true,
       0.3f,
       {{0, 150}},
       {{0, 70}, {0, -100}}},
  };
  Image& img = Square();
  // The same image serves each case, so the loop sets all four fill fields and nothing carries
  // over.
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    img.fillClockwise = c.clockwise;
    img.fillAmount = c.amount;
    Render();
    for (Vec2 p : c.filled) EXPECT_TRUE(IsRed(540 + p.x, 960 + p.y)) << p.x << "," << p.y;
    for (Vec2 p : c.empty) EXPECT_TRUE(IsWhite(540 + p.x, 960 + p.y)) << p.x << "," << p.y;
  }
  // The last case filled the top 120 units, offsets 80 to 200, which includes this point; only the
  // zero amount can have emptied it.
  img.fillAmount = 0;
  Render();
  EXPECT_TRUE(IsWhite(540 + 100, 960 + 100));
}

TEST_F(ImageTest, RoundedCornersBorderAndSoftEdges) {
  Image& img = Square();
  img.cornerRadius = 60;
  img.borderWidth = 12;
  img.borderColor = {0, 0, 1, 1};
  Render();
  // The corner's arc is centred on (400, 820) with radius 60; this point is about 82 away, so it
  // is outside.
  EXPECT_TRUE(IsWhite(342, 762));  // the rounded-off corner
  EXPECT_TRUE(IsRed(540, 960));
  const Color edge = At(346, 960);  // inside the 12-unit border on the left side
  EXPECT_LT(edge.r, 0.1f);
  EXPECT_GT(edge.b, 0.9f);
  // The soft edge is about one pixel wide: no halo, and the curve of a corner is blended, not
  // stair-stepped.
  EXPECT_TRUE(IsWhite(338, 960));
  EXPECT_GT(At(341, 960).b, 0.99f);
  EXPECT_LT(At(341, 960).r, 0.01f);
  // Counts mixed pixels in the 60 x 60 corner. Red is 1 in both the white and the fill but 0 in
  // the border, so values in between mark the border's outer and inner curves.
  int blended = 0;
  for (int y = 760; y < 820; ++y)
    for (int x = 340; x < 400; ++x) blended += At(x, y).r > 0.15f && At(x, y).r < 0.85f;
  EXPECT_GT(blended, 40);
}

TEST_F(ImageTest, GroupAlphaFadesEveryPartAndAZeroAlphaDrawsNothing) {
  Image& img = Square();
  img.borderWidth = 10;
  img.borderColor = {0, 0, 0, 1};
  auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  Render();
  // Red has no green, so half of it over white leaves 0.5; the black border leaves 0.5 of red in
  // the same way.
  EXPECT_NEAR(At(540, 960).g, 0.5f, 0.02f);  // red at half over white
  EXPECT_NEAR(At(345, 960).r, 0.5f, 0.02f);  // the border fades as much
  group.alpha = 0;
  DrawList list;
  canvas.Draw(list);
  // Looks at the vertex count because fully transparent shapes would also read as white in the
  // pixels.
  EXPECT_EQ(list.vertexCount(), 0u);
}

TEST_F(ImageTest, SpritesTintAndKeepTheirAspect) {
  // A 2 x 1 picture: left half green, right half blue.
  std::vector<uint8_t> rgba = {0, 255, 0, 255, 0, 0, 255, 255};
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(2, 1, rgba));
  // With filtering on, two texels stretched over 400 units would blend into each other; off, each
  // half keeps one flat colour.
  sprite->texture()->linearFilter = false;
  Image& img = Square();
  img.color = Color::white();
  img.sprite = sprite;
  img.preserveAspect = true;
  // A 2:1 picture in a 400 x 400 box keeps the full width and half the height, centred: y from
  // -100 to 100.
  EXPECT_EQ(img.DrawRect({-200, -200, 400, 400}), (Rect{-200, -100, 400, 200}));
  Render();
  EXPECT_TRUE(IsWhite(540, 960 + 150));  // outside the 400 x 200 picture
  EXPECT_GT(At(400, 960).g, 0.9f);
  EXPECT_GT(At(700, 960).b, 0.9f);
  img.color = {1, 1, 1, 0.5f};
  Render();
  // The green half has no red, so at half alpha over white it reads 0.5.
  EXPECT_NEAR(At(400, 960).r, 0.5f, 0.02f);
}

}  // namespace
