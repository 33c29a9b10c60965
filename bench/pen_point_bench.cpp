// A pen point on the whiteboard: the point reaches the stroke, the pen sound and the line's mesh
// (as the next frame builds it), on a stroke that already has N points: a plain stroke (a bot's)
// and a player's steady-hand stroke, smoothed as it is drawn. The cost must not grow with N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"

namespace {

Vec3 Wiggle(int i) {
  const float t = static_cast<float>(i) * 0.05f;
  return {95 + 60 * std::sin(t), 96 + 60 * std::cos(t * 1.3f), 0};
}

void BM_PenPoint(benchmark::State& state, bool steady) {
  App app;
  GameObject* model = GameObject::Create("Stroke");
  model->AddComponent<LineRenderer>().width = 4;
  model->AddComponent<Stroke>();
  model->SetActive(false);
  Whiteboard& board = GameObject::Create("Whiteboard")->AddComponent<Whiteboard>();
  board._Stroke = model->GetComponent<Stroke>();
  board._strokeColors = {Color::black()};
  app.Run(Whiteboard::kWarmupStrokes + 1);

  const int start = static_cast<int>(state.range(0));
  // Points timed before the stroke is made again: the stroke stays within 10 % of its length (at
  // least 10 points), so the short case is really short.
  const int span = std::max(10, start / 10);
  int i = 0, made = 0;
  LineRenderer* line = nullptr;
  for (auto _ : state) {
    if (made == 0) {
      state.PauseTiming();
      board.ClearWhiteBoard(false);
      board.NewHandStroke(steady);
      for (i = 0; i < start; ++i) board.NewPoint(Wiggle(i));
      line = board.currentStroke()->_LineRenderer.get();
      line->Mesh(0.2f);
      state.ResumeTiming();
    }
    board.NewPoint(Wiggle(i++));
    benchmark::DoNotOptimize(line->Mesh(0.2f).vertices().size());
    made = (made + 1) % span;
  }
  state.counters["points"] = static_cast<double>(start);
}
BENCHMARK_CAPTURE(BM_PenPoint, plain, false)->Arg(10)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(BM_PenPoint, steady, true)->Arg(10)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
