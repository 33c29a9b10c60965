// The same board drawn by the software renderer and by the GL renderer must look the same: baked
// strokes, the live stroke over them, an undo, and the interface above. Skipped where no GL
// context can be had.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/stroke_layer.h"
#include "platform/render/texture.h"

namespace {

constexpr int kW = 270, kH = 480;

// Mesa's GL driver leaves allocations behind that LeakSanitizer reports once the driver is
// unloaded (frames in an unknown module, so no suppression can name them).
#ifdef __SANITIZE_ADDRESS__
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

std::unique_ptr<Renderer> GpuOrNull(int w, int h) {
  return kLeakChecked ? nullptr : Renderer::CreateOffscreenGpu(w, h);
}
std::unique_ptr<Renderer> GpuWindowOrNull() {
  if (kLeakChecked || !std::getenv("DISPLAY")) return nullptr;
  auto window = Renderer::CreateWindow(kW, kH, "test", Renderer::Kind::gpu);
  return window && !window->software() ? std::move(window) : nullptr;
}

struct Difference {
  double mean = 0;     // mean absolute channel difference, 0..255
  double bad = 0;      // share of pixels differing by more than 64 in some channel
  int strokeInk = 0;   // dark pixels in the first picture (something was drawn)
};

Difference Compare(const Texture& a, const Texture& b) {
  Difference d;
  const auto& p = a.pixels();
  const auto& q = b.pixels();
  long sum = 0, bad = 0;
  for (size_t i = 0; i < p.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      const int delta = std::abs(p[i + c] - q[i + c]);
      sum += delta;
      worst = std::max(worst, delta);
    }
    if (worst > 64) ++bad;
    if (p[i] + p[i + 1] + p[i + 2] < 300) ++d.strokeInk;
  }
  const double pixels = static_cast<double>(p.size() / 4);
  d.mean = static_cast<double>(sum) / (pixels * 3);
  d.bad = static_cast<double>(bad) / pixels;
  return d;
}

class GpuPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = &GameObject::Create("camera")->AddComponent<Camera>();
    camera->backgroundColor = Color::Hex(0xF4F1EA);
    layer = &GameObject::Create("board")->AddComponent<StrokeLayer>();
    layer->worldRect = {-4.5f, -4, 9, 8};
    for (int s = 0; s < 12; ++s) {
      auto& line = GameObject::Create("stroke")->AddComponent<LineRenderer>();
      line.width = 0.1f + 0.04f * static_cast<float>(s % 4);
      line.color = Color::Hex(s % 3 == 0 ? 0xE63946 : s % 3 == 1 ? 0x1D7BD8 : 0x222222);
      line.sortingOrder = 1;
      for (int i = 0; i <= 40; ++i)
        line.AddPosition({-4 + 8 * static_cast<float>(i) / 40,
                          -3.5f + 0.6f * static_cast<float>(s) + std::sin(static_cast<float>(i + s) * 0.3f) * 0.4f});
      layer->Bake(line);
      strokes.push_back(&line);
    }
    live = &GameObject::Create("live")->AddComponent<LineRenderer>();
    live->width = 0.2f;
    live->sortingOrder = 1;
    for (int i = 0; i <= 20; ++i)
      live->AddPosition({-3 + 0.3f * static_cast<float>(i), 3 + std::cos(static_cast<float>(i) * 0.5f)});
    overlay = RenderPipeline::AddOverlay([](DrawList& list, bool behind) {
      if (!behind) list.AddRect({0, 1700, 1080, 220}, Color::Hex(0x2B2D42));
    });
  }
  void TearDown() override {
    RenderPipeline::RemoveOverlay(overlay);
    Renderer::SetActive(nullptr);
  }

  // The second of two frames (the layer drawn from what it holds), read before it is presented.
  std::shared_ptr<Texture> Frame(Renderer& r) {
    Renderer::SetActive(&r);
    pipeline.RenderFrame(&r);
    DrawList list;
    pipeline.BuildFrame(r, list);
    r.BeginFrame(pipeline.clearColor);
    r.Draw(list);
    auto pixels = r.ReadPixels();
    r.EndFrame();
    return pixels;
  }

  App app;
  Camera* camera = nullptr;
  StrokeLayer* layer = nullptr;
  std::vector<LineRenderer*> strokes;
  LineRenderer* live = nullptr;
  RenderPipeline pipeline;
  int overlay = 0;
};

TEST_F(GpuPictureTest, BoardWithStrokesLooksTheSameThroughBothRenderers) {
  auto gpu = GpuOrNull(kW, kH);
  if (!gpu) GTEST_SKIP() << "no GL context here (or a leak-checked build)";
  ASSERT_FALSE(gpu->software());
  auto soft = Renderer::CreateOffscreen(kW, kH);
  ASSERT_NE(soft, nullptr);

  const auto check = [&](const char* when) {
    auto a = Frame(*soft);
    auto b = Frame(*gpu);
    ASSERT_TRUE(a && b);
    const Difference d = Compare(*a, *b);
    EXPECT_GT(d.strokeInk, 2000) << when << ": the software picture shows the strokes";
    EXPECT_LT(d.mean, 3.0) << when;
    EXPECT_LT(d.bad, 0.03) << when;
    if (std::getenv("DG_SAVE_PICTURES")) {
      soft->SavePNG(std::string("/tmp/gpu_test_soft_") + when + ".png");
      gpu->SavePNG(std::string("/tmp/gpu_test_gl_") + when + ".png");
    }
  };
  check("baked");
  strokes.back()->Clear();  // an undo: the layer is rebuilt from its kept base
  check("undo");
  strokes.front()->Clear();  // the oldest stroke gone: everything drawn again
  check("redraw");
}

// A uv a rounding error outside [0, 1] (the board's layer at a window's density had one): SDL
// refuses such geometry, so the GL picture lost the whole quad.
TEST(GpuQuadTest, QuadWithAUvAHairPastTheEdgeIsDrawn) {
  auto gpu = GpuOrNull(108, 192);
  if (!gpu) GTEST_SKIP() << "no GL context here (or a leak-checked build)";
  Texture red(4, 4, std::vector<uint8_t>(64, 0));
  std::vector<uint8_t> px(64);
  for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 3] = 255;
  red.SetPixels(px);
  DrawList list;
  list.AddQuad(&red, {0, 0}, {1080, 1920}, Color::white(), {0, -1e-7f}, {1.0000001f, 1});
  gpu->BeginFrame(Color::white());
  gpu->Draw(list);
  auto frame = gpu->ReadPixels();
  gpu->EndFrame();
  ASSERT_NE(frame, nullptr);
  const uint8_t* centre = &frame->pixels()[(96 * 108 + 54) * 4];
  EXPECT_EQ(centre[0], 255);
  EXPECT_LT(centre[1], 10) << "the quad is missing";
}

// Strokes baked one a frame, each frame presented, as a drawing arrives on the board.
TEST_F(GpuPictureTest, StrokesBakedFrameByFrameStayOnTheBoard) {
  auto window = GpuWindowOrNull();
  if (!window) GTEST_SKIP() << "no display with an accelerated renderer (or a leak-checked build)";
  auto soft = Renderer::CreateOffscreen(kW, kH);
  for (LineRenderer* s : strokes) layer->Remove(*s);
  for (LineRenderer* s : strokes) {
    layer->Bake(*s);
    Renderer::SetActive(window.get());
    pipeline.RenderFrame(window.get());
  }
  auto a = Frame(*soft);
  auto b = Frame(*window);
  const Difference d = Compare(*a, *b);
  EXPECT_LT(d.mean, 3.0);
  EXPECT_LT(d.bad, 0.03);
  if (std::getenv("DG_SAVE_PICTURES")) window->SavePNG("/tmp/gpu_test_win_frames.png");
}

// A real window on a display (run under Xvfb to try it), through its accelerated renderer.
TEST_F(GpuPictureTest, WindowShowsTheSameBoardAsSoftware) {
  auto window = GpuWindowOrNull();
  if (!window) GTEST_SKIP() << "no display with an accelerated renderer (or a leak-checked build)";
  auto soft = Renderer::CreateOffscreen(kW, kH);
  ASSERT_NE(soft, nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    auto a = Frame(*soft);
    auto b = Frame(*window);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(b->width(), kW);
    const Difference d = Compare(*a, *b);
    EXPECT_LT(d.mean, 3.0) << "frame " << frame;
    EXPECT_LT(d.bad, 0.03) << "frame " << frame;
    if (std::getenv("DG_SAVE_PICTURES")) {
      soft->SavePNG("/tmp/gpu_test_win_soft.png");
      window->SavePNG("/tmp/gpu_test_win_gl.png");
    }
  }
}

}  // namespace
