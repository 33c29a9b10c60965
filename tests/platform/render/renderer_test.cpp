#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace {

std::vector<uint8_t> Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, 255});
  return px;
}

const uint8_t* Pixel(const Texture& t, int x, int y) {
  return &t.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) +
                      static_cast<size_t>(x)) *
                     4];
}

struct WindowShape {
  int w, h;
  Rect canvas;  // where the canvas lands, pixels, top left origin
};

TEST(LetterboxTest, CanvasFitsEveryWindowShapeAndMapsBothWays) {
  const WindowShape shapes[] = {
      {540, 960, {0, 0, 540, 960}},  // the default window: exact fit
      {1080, 1920, {0, 0, 1080, 1920}},
      {1000, 1000, {218.75f, 0, 562.5f, 1000}},   // square: bars left and right
      {1920, 1080, {656.25f, 0, 607.5f, 1080}},   // landscape
      {400, 1200, {0, 244.444f, 400, 711.111f}},  // tall phone: bars above and below
  };
  for (const WindowShape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    const Vec2 lowerLeft = Renderer::CanvasToWindow({0, 0}, s.w, s.h);
    const Vec2 upperRight = Renderer::CanvasToWindow({1080, 1920}, s.w, s.h);
    EXPECT_NEAR(lowerLeft.x, s.canvas.x, 0.01f);
    EXPECT_NEAR(lowerLeft.y, s.canvas.y + s.canvas.h, 0.01f);  // canvas y up, window y down
    EXPECT_NEAR(upperRight.x, s.canvas.x + s.canvas.w, 0.01f);
    EXPECT_NEAR(upperRight.y, s.canvas.y, 0.01f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1079, 3}, Vec2{12.5f, 1900}, Vec2{-40, 2000}}) {
      const Vec2 back = Renderer::WindowToCanvas(Renderer::CanvasToWindow(p, s.w, s.h), s.w, s.h);
      EXPECT_NEAR(back.x, p.x, 0.01f);
      EXPECT_NEAR(back.y, p.y, 0.01f);
    }
  }
  // A click on the window centre is the canvas centre; one in a bar is outside the canvas.
  EXPECT_NEAR(Renderer::WindowToCanvas({500, 500}, 1000, 1000).x, 540, 0.01f);
  EXPECT_LT(Renderer::WindowToCanvas({100, 500}, 1000, 1000).x, 0);
}

TEST(RendererTest, OffscreenFrameHasBarsCanvasAndClippedGeometry) {
  auto r = Renderer::CreateOffscreen(1000, 1000);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->offscreen());
  EXPECT_FLOAT_EQ(r->canvasPixelRect().x, 218.75f);
  r->BeginFrame(Color::white(), Color::black());
  DrawList list;
  list.PushClip({0, 0, 540, 1920});                      // the left half of the canvas
  list.AddRect({-500, 900, 2000, 120}, Color(1, 0, 0));  // a band reaching into both bars
  list.PopClip();
  r->Draw(list);
  r->EndFrame();
  auto frame = r->ReadPixels();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Pixel(*frame, 100, 100)[0], 0);    // bar
  EXPECT_EQ(Pixel(*frame, 700, 100)[1], 255);  // canvas, white
  EXPECT_EQ(Pixel(*frame, 100, 500)[0], 0);    // the band stops at the canvas edge
  EXPECT_EQ(Pixel(*frame, 300, 500)[0], 255);  // red inside the clip
  EXPECT_EQ(Pixel(*frame, 300, 500)[1], 0);
  EXPECT_EQ(Pixel(*frame, 700, 500)[1], 255);  // clipped away: still white
}

TEST(RendererTest, TextureReuploadsWhenPixelsChangeAndOutlivesItsRenderer) {
  auto texture = std::make_shared<Texture>(2, 2, Solid(2, 2, 255, 0, 0));
  DrawList list;
  list.AddQuad(texture.get(), {0, 0}, {1080, 1920}, Color::white());
  const auto centre = [&](Renderer& r) {
    r.BeginFrame(Color::white());
    r.Draw(list);
    r.EndFrame();
    auto frame = r.ReadPixels();
    const uint8_t* p = Pixel(*frame, 54, 96);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  {
    auto r = Renderer::CreateOffscreen(108, 192);
    EXPECT_EQ(centre(*r), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(texture->backendHandle, nullptr);
    texture->SetPixels(Solid(2, 2, 0, 0, 255));
    EXPECT_EQ(centre(*r), (std::vector<int>{0, 0, 255}));
    // A second renderer at the same time keeps its own copy.
    auto other = Renderer::CreateOffscreen(108, 192);
    EXPECT_EQ(centre(*other), (std::vector<int>{0, 0, 255}));
  }
  EXPECT_EQ(texture->backendHandle, nullptr) << "the renderer let go of its copy";
  auto again = Renderer::CreateOffscreen(108, 192);
  EXPECT_EQ(centre(*again), (std::vector<int>{0, 0, 255}));
}

TEST(RendererTest, RenderTargetKeepsWhatWasDrawnAndSavesAsPng) {
  auto r = Renderer::CreateOffscreen(108, 192);
  auto target = Texture::CreateTarget(900, 900);  // large: 1:1 quads of this size need care
  DrawList into;
  into.AddRect({0, 0, 450, 900}, Color(0, 0.5f, 0));  // left half green
  const Color white = Color::white();
  r->DrawToTarget(*target, into, &white);
  r->BeginFrame(Color::black());
  DrawList frame;
  frame.AddQuad(target.get(), {0, 0}, {1080, 1920}, Color::white());
  r->Draw(frame);
  r->EndFrame();
  auto px = r->ReadPixels();
  EXPECT_EQ(Pixel(*px, 20, 96)[1], 128);
  EXPECT_EQ(Pixel(*px, 20, 96)[0], 0);
  EXPECT_EQ(Pixel(*px, 90, 96)[0], 255);
  const auto path = std::filesystem::temp_directory_path() / "drawguess_render_target.png";
  ASSERT_TRUE(r->SavePNG(path.string()));
  auto loaded = Texture::LoadPNG(path.string());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->width(), 108);
  EXPECT_EQ(Pixel(*loaded, 20, 96)[1], 128);
  std::filesystem::remove(path);
}

// The software rasteriser of this SDL overflows on big textured triangles; they must still draw.
TEST(RendererTest, LargeTexturedTriangleDrawsInSoftware) {
  auto r = Renderer::CreateOffscreen(1080, 1920);
  auto big = std::make_shared<Texture>(960, 768, Solid(960, 768, 0, 200, 0));
  const Vertex v[3] = {{{0, 1152}, Color::white(), {0, 1}},  // 1:1, the top left of the output
                       {{960, 1152}, Color::white(), {1, 1}},
                       {{960, 1920}, Color::white(), {1, 0}}};
  const int idx[3] = {0, 1, 2};
  DrawList list;
  list.AddTriangles(big.get(), v, 3, idx, 3);
  r->BeginFrame(Color::white());
  r->Draw(list);
  r->EndFrame();
  auto frame = r->ReadPixels();
  EXPECT_EQ(Pixel(*frame, 900, 600)[1], 200);  // inside the triangle
  EXPECT_EQ(Pixel(*frame, 100, 100)[0], 255);  // outside: white
}

// The window backend (an accelerated renderer where there is one) draws the same picture:
// letterboxed geometry, an opaque render target and a tinted texture.
TEST(RendererTest, WindowBackendDrawsLikeTheOffscreenOne) {
#if defined(__SANITIZE_ADDRESS__)
  // The window needs the system's GL driver, whose allocations outlive it and which LeakSanitizer
  // then reports from an unloaded module; the plain build runs this test.
  GTEST_SKIP() << "not under AddressSanitizer";
#endif
  auto r = Renderer::CreateWindow(540, 960);
  if (!r) GTEST_SKIP() << "no video driver here";
  EXPECT_FALSE(r->offscreen());
  EXPECT_FLOAT_EQ(r->canvasScale(), 0.5f);
  auto target = Texture::CreateTarget(200, 200);
  target->opaque = true;
  DrawList into;
  into.AddRect({0, 0, 100, 200}, Color(0, 0, 1));
  const Color white = Color::white();
  r->DrawToTarget(*target, into, &white);
  auto ink = std::make_shared<Texture>(2, 2, Solid(2, 2, 255, 255, 255));
  DrawList frame;
  frame.AddQuad(target.get(), {0, 0}, {400, 400}, Color::white());      // lower left
  frame.AddQuad(ink.get(), {600, 1600}, {1000, 1900}, Color(1, 0, 0));  // upper right, tinted
  r->BeginFrame(Color(0, 1, 0));
  r->Draw(frame);
  auto px = r->ReadPixels();
  r->EndFrame();
  ASSERT_NE(px, nullptr);
  const auto rgb = [&](Vec2 canvas) {
    const Vec2 w = r->CanvasToWindow(canvas);
    const uint8_t* p = Pixel(*px, static_cast<int>(w.x), static_cast<int>(w.y));
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(rgb({50, 50}), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(rgb({350, 50}), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(rgb({800, 1800}), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(rgb({540, 960}), (std::vector<int>{0, 255, 0}));
}

}  // namespace
