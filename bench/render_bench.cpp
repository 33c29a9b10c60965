// Rendering costs: one more pen point on strokes of different lengths, a match-like frame drawn
// by the software renderer at 1080 x 1920, and the real match screen (the "Game" scene in its
// drawing phase, a bot replaying a drawing) through the software and the GL renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/scenes.h"
#include "match/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resource_request.h"
#include "platform/ui/event_system.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/stroke_layer.h"
#include "platform/render/texture.h"

namespace {

constexpr float kFeather = 0.01f;
constexpr int kBatch = 100;  // points added before the stroke is cut back to its length

Vec3 PenPoint(int i) {
  return {std::fmod(i * 0.013f, 8.0f) - 4, std::sin(i * 0.21f) * 3 + std::sin(i * 0.05f), 0};
}

LineRenderer& NewStroke(int points) {
  auto& line = GameObject::Create("stroke")->AddComponent<LineRenderer>();
  line.width = 0.12f;
  for (int i = 0; i < points; ++i) line.AddPosition(PenPoint(i));
  line.Mesh(kFeather);
  return line;
}

// AddPosition and the mesh update a frame does; the stroke is cut back every kBatch points (not
// timed) so its length stays between N and N + kBatch.
void BM_AddPoint(benchmark::State& state) {
  App app;
  const int n = static_cast<int>(state.range(0));
  LineRenderer& line = NewStroke(n);
  int i = n, added = 0;
  for (auto _ : state) {
    line.AddPosition(PenPoint(i++));
    benchmark::DoNotOptimize(line.Mesh(kFeather).vertices().data());
    if (++added == kBatch) {
      state.PauseTiming();
      line.SetPositionCount(n);
      line.Mesh(kFeather);
      i = n;
      added = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_AddPoint)->Arg(10)->Arg(1000)->Arg(10000);

// The whiteboard hands the whole polyline over on every point: the mesh still only grows, but the
// list is compared and copied.
void BM_AddPointResendingThePolyline(benchmark::State& state) {
  App app;
  const int n = static_cast<int>(state.range(0));
  LineRenderer& line = NewStroke(n);
  std::vector<Vec3> points = line.positions();
  int i = n, added = 0;
  for (auto _ : state) {
    points.push_back(PenPoint(i++));
    line.SetPositions(points);
    benchmark::DoNotOptimize(line.Mesh(kFeather).vertices().data());
    if (++added == kBatch) {
      state.PauseTiming();
      points.resize(static_cast<size_t>(n));
      line.SetPositions(points);
      line.Mesh(kFeather);
      i = n;
      added = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_AddPointResendingThePolyline)->Arg(10)->Arg(1000)->Arg(10000);

// A match on screen: the board with 50 finished strokes of 200 points and one live stroke, about
// 40 interface quads and 20 text runs.
class MatchFrame {
 public:
  explicit MatchFrame(bool bake, int strokeCount = 50) {
    renderer = Renderer::CreateOffscreen(1080, 1920);
    Renderer::SetActive(renderer.get());
    auto& cam = GameObject::Create("camera")->AddComponent<Camera>();
    cam.orthographicSize = 11.56f;
    cam.transform().localPosition = {0, 1.3f, -10};
    layer = &GameObject::Create("board")->AddComponent<StrokeLayer>();
    layer->worldRect = {-6, -4.2f, 12, 12};
    for (int s = 0; s < strokeCount; ++s) {
      auto& line = GameObject::Create("stroke")->AddComponent<LineRenderer>();
      line.width = 0.15f;
      line.color = Color::Hex(s % 2 ? 0x222222 : 0x1D7BD8);
      for (int i = 0; i < 200; ++i)
        line.AddPosition(
            {-5 + 10 * i / 199.0f, -3.5f + (s % 50) * 0.22f + std::sin(i * 0.15f + s) * 0.3f});
      if (bake) layer->Bake(line);
      strokes.push_back(&line);
    }
    live = &GameObject::Create("live")->AddComponent<LineRenderer>();
    live->width = 0.15f;
    live->sortingOrder = 1;
    for (int i = 0; i < 120; ++i) live->AddPosition({-4 + i * 0.06f, 4 + std::sin(i * 0.2f)});
    overlay = RenderPipeline::AddOverlay(
        [this](DrawList& list, bool behind) { Interface(list, behind); });
    pipeline.RenderFrame();  // bakes the layer and fills the text cache
  }
  ~MatchFrame() {
    RenderPipeline::RemoveOverlay(overlay);
    Renderer::SetActive(nullptr);
  }

  void Interface(DrawList& list, bool behind) {
    if (behind) return;
    for (int i = 0; i < 40; ++i) {
      const float x = 40 + (i % 8) * 128, y = 40 + (i / 8) * 140;
      if (i % 4 == 0)
        list.AddQuad(&icon, {x, y}, {x + 110, y + 110}, Color::white());
      else
        list.AddRect({x, y, 110, 110}, Color::Hex(0xF2C14E));
    }
    const float scale = renderer->canvasScale();
    for (int i = 0; i < 20; ++i)
      Font::Default().DrawLine(list, texts[static_cast<size_t>(i % 10)],
                               {60.0f + (i / 10) * 520, 1840.0f - (i % 10) * 60}, 48,
                               Color::Hex(0x1B1B1B), i % 3 == 0, scale);
  }

  App app;
  std::unique_ptr<Renderer> renderer;
  StrokeLayer* layer = nullptr;
  std::vector<LineRenderer*> strokes;
  LineRenderer* live = nullptr;
  RenderPipeline pipeline;
  Texture icon{64, 64, std::vector<uint8_t>(64 * 64 * 4, 200)};
  std::vector<std::string> texts = {"ROUND 2/3", "Ana  120", "Luis  95 😀", "Marta  80", "0:42",
                                    "Ñandú",     "CRÈME",    "¡Bien! 🎉",   "Coins 250", "Hint"};
  int overlay = 0;
};

void BM_MatchFrameBakedBoard(benchmark::State& state) {
  MatchFrame m(true);
  for (auto _ : state) m.pipeline.RenderFrame();
  state.counters["vertices"] = static_cast<double>(m.pipeline.lastVertexCount());
}
BENCHMARK(BM_MatchFrameBakedBoard)->Unit(benchmark::kMillisecond);

// The frame after an undo of the newest stroke: the kept base is copied and the few strokes above
// it drawn again. (Re-baking the stroke for the next round is not timed.)
void BM_MatchFrameAfterUndo(benchmark::State& state) {
  MatchFrame m(true);
  LineRenderer* newest = m.strokes.back();
  const std::vector<Vec3> points = newest->positions();
  for (auto _ : state) {
    newest->Clear();
    m.pipeline.RenderFrame();
    state.PauseTiming();
    newest->SetPositions(points);
    m.layer->Bake(*newest);
    m.pipeline.RenderFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MatchFrameAfterUndo)->Unit(benchmark::kMillisecond);

// The worst case: every stroke drawn into the layer again (an old stroke taken away, a resize).
void BM_MatchFrameFullLayerRedraw(benchmark::State& state) {
  MatchFrame m(true);
  for (auto _ : state) {
    m.layer->RedrawAll();
    m.pipeline.RenderFrame();
  }
}
BENCHMARK(BM_MatchFrameFullLayerRedraw)->Unit(benchmark::kMillisecond);

// 1,000 strokes on the board and the oldest taken away: the board is drawn again over several
// frames. Time is the whole redraw; worst_frame_ms the dearest frame of it, frames their number.
void BM_FullRedrawAt1000Strokes(benchmark::State& state) {
  MatchFrame m(true, 1000);
  size_t next = 0;
  double worst = 0;
  long frames = 0;
  for (auto _ : state) {
    m.strokes[next++]->Clear();
    do {
      const auto start = std::chrono::steady_clock::now();
      m.pipeline.RenderFrame();
      worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count());
      ++frames;
    } while (m.layer->redrawing());
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullRedrawAt1000Strokes)->Unit(benchmark::kMillisecond)->Iterations(3);

// For comparison: every stroke drawn live (meshes cached, triangles rasterised every frame).
void BM_MatchFrameAllStrokesLive(benchmark::State& state) {
  MatchFrame m(false);
  for (auto _ : state) m.pipeline.RenderFrame();
  state.counters["vertices"] = static_cast<double>(m.pipeline.lastVertexCount());
}
BENCHMARK(BM_MatchFrameAllStrokesLive)->Unit(benchmark::kMillisecond);

// The real match screen: the second turn's drawing phase (a bot draws, the local seat guesses with
// the keyboard up), its clock pushed out of reach. Each iteration steps the game one frame (not
// timed) and renders it (timed), so the strokes arrive as they do in play.
void RealMatchScreen(benchmark::State& state, bool gpu) {
  Log::SetConsoleLevel(LogLevel::Error);
  App app;
  EventSystem events(&app);
  Audio::Init(true);
  PlayerPrefs::UseMemory();
  ResourceRequest::readInline = true;
  Random::InitState(7);
  scenes::SetAutoplay(true);
  scenes::RegisterAll(app.scenes());
  app.scenes().LoadScene(scenes::kGame);
  auto renderer = gpu ? Renderer::CreateOffscreenGpu() : Renderer::CreateOffscreen();
  if (!renderer) {
    state.SkipWithError("no GL context here");
    Audio::Shutdown();
    return;
  }
  using S = GameManager::MatchState;
  constexpr double kStep = 1.0 / 60.0;
  for (long i = 0; i < 60L * 300; ++i) {
    if (GameManager::instance && GameManager::instance->ActualTurn() == 1 &&
        GameManager::instance->state() == S::drawingPhase)
      break;
    app.Step(kStep);
  }
  if (!GameManager::instance || GameManager::instance->state() != S::drawingPhase) {
    state.SkipWithError("the match never reached a bot's drawing phase");
    Audio::Shutdown();
    return;
  }
  GameManager::instance->_limitTime = 1e9f;
  Renderer::SetActive(renderer.get());
  RenderPipeline pipeline;
  for (auto _ : state) {
    state.PauseTiming();
    app.Step(kStep);
    state.ResumeTiming();
    pipeline.RenderFrame(renderer.get());
  }
  state.counters["vertices"] = static_cast<double>(pipeline.lastVertexCount());
  Renderer::SetActive(nullptr);
  Audio::Shutdown();
}
BENCHMARK_CAPTURE(RealMatchScreen, software, false)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(RealMatchScreen, gpu, true)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
