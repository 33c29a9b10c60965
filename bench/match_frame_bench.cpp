// The CPU cost of one frame of the match scene, headless (no picture): every component's update,
// the routines, the tweens and the interface's late updates, with the real "Game" scene.
//
//   RunningTurn  a frame in the middle of a turn: the other seats guess, the clock runs (its limit
//                pushed out of reach, so the turn never ends while it is timed); with argument 1
//                the drawer replays a drawing stroke by stroke meanwhile, with 0 the board is still
//   WholeMatch   the average frame over a whole match of 3 rounds, offers, ends of turn and the
//                ranking included, with the autoplay robot at the local seat (its own cost too)
// Counter allocs: heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/scenes/scenes.h"
#include "match/game_manager.h"
#include "match/player.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resource_request.h"
#include "platform/ui/event_system.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr double kStep = 1.0 / 60.0;

struct MatchRun {
  App app;
  EventSystem events{&app};

  explicit MatchRun(bool autoplay) {
    Log::SetConsoleLevel(LogLevel::Error);
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    // The drawings in the frame that asks for them, as headless runs do: read on a thread, they
    // arrive after more frames the faster frames get, and the match would not be the same.
    ResourceRequest::readInline = true;
    Random::InitState(7);
    scenes::SetAutoplay(autoplay);
    scenes::RegisterAll(app.scenes());
    app.scenes().LoadScene(scenes::kGame);
    app.Step(kStep);
  }
  ~MatchRun() { Audio::Shutdown(); }

  GameManager& director() const { return *GameManager::instance; }
  // Plays on until the predicate holds; false after `seconds` without it.
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    for (long i = 0; i < static_cast<long>(seconds / kStep); ++i) {
      if (done()) return true;
      app.Step(kStep);
    }
    return done();
  }
};

void RunningTurn(benchmark::State& state) {
  MatchRun run(false);  // nobody at the local seat: the offer's countdown picks the word
  using S = GameManager::MatchState;
  // Into the second turn, where a scripted seat draws and the local seat guesses.
  const bool ready = run.RunUntil(
      [&] {
        return GameManager::instance && run.director().ActualTurn() == 1 &&
               run.director().state() == S::drawingPhase;
      },
      300);
  if (!ready) {
    state.SkipWithError("the match never reached a bot's drawing phase");
    return;
  }
  run.director()._limitTime = 1e9f;
  run.RunUntil([] { return false; }, 5);  // strokes on the board, routines in flight
  if (state.range(0) == 0) run.director()._actualPlayers[1]->NoneMode();  // the pen rests
  long frames = 0;
  const long before = gAllocations.load();
  for (auto _ : state) {
    run.app.Step(kStep);
    ++frames;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / frames);
  if (run.director().state() != S::drawingPhase) state.SkipWithError("the turn ended while timed");
}
BENCHMARK(RunningTurn)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void WholeMatch(benchmark::State& state) {
  long frames = 0;
  long allocations = 0;
  for (auto _ : state) {
    MatchRun run(true);
    const long before = gAllocations.load();
    long played = 0;
    // A match of 3 rounds lasts some 7 minutes of game time; stop once the ranking shows.
    while (played < 60L * 60 * 15 &&
           !(GameManager::instance &&
             GameManager::instance->state() == GameManager::MatchState::ranking)) {
      run.app.Step(kStep);
      ++played;
    }
    allocations += gAllocations.load() - before;
    frames += played;
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
  state.counters["per_frame_us"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / frames);
}
BENCHMARK(WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
