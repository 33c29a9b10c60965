// One App frame under a busy match's load: components updating, routines waiting, tweens moving.
// Counters: allocs = heap allocations a frame (an idle or steady frame must make none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocator. GCC flags free() on memory from the replaced
// operator new as mismatched, though both sides are ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

class Ticker : public Component {
 public:
  int ticks = 0;
  bool ready = false;
  void Update() override { ++ticks; }
  Routine Sleep() { co_await WaitForSeconds(1e6f); }
  Routine Until() {
    co_await WaitUntil([this] { return ready; });
  }
};

struct Load {
  int components, routines, tweens;
};

// Builds the load in a fresh App, then times App::Step on a 60 Hz frame.
void Frame(benchmark::State& state, Load load) {
  App app;
  std::vector<GameObject*> objects;
  std::vector<Ticker*> tickers;
  for (int i = 0; i < load.components; ++i) {
    objects.push_back(GameObject::Create("o"));
    tickers.push_back(&objects.back()->AddComponent<Ticker>());
  }
  if (objects.empty()) objects.push_back(GameObject::Create("o"));
  for (int i = 0; i < load.routines; ++i) {
    Ticker* t = tickers[static_cast<size_t>(i) % tickers.size()];
    t->StartCoroutine(i % 4 == 3 ? t->Until() : t->Sleep());  // a quarter wait on a condition
  }
  std::vector<float> values(static_cast<size_t>(load.tweens));
  for (int i = 0; i < load.tweens; ++i) {
    GameObject* o = objects[static_cast<size_t>(i) % objects.size()];
    Tween t;
    switch (i % 3) {
      case 0:
        t = Tweens::LocalMove(o, {100, 50, 0}, 2);
        break;
      case 1:
        t = Tweens::Scale(o, 1.2f, 2).SetEase(Ease::OutBack);
        break;
      default: {
        float* v = &values[static_cast<size_t>(i)];
        t = Tweens::To(
            o, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 2);
      }
    }
    t.SetLoops(-1, LoopType::Yoyo);
  }
  app.Run(2);  // starts the components and the tweens
  long allocations = 0;
  for (auto _ : state) {
    const long before = gAllocations.load(std::memory_order_relaxed);
    app.Step(1.0 / 60.0);
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
}

void BM_MatchFrame(benchmark::State& state) { Frame(state, {1000, 200, 200}); }
void BM_FrameWithoutTweens(benchmark::State& state) { Frame(state, {1000, 200, 0}); }
void BM_TweensOnly(benchmark::State& state) { Frame(state, {0, 0, 200}); }
void BM_IdleFrame(benchmark::State& state) { Frame(state, {0, 0, 0}); }

BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweensOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
