// Start-up: from a new process to a menu that takes a tap, and the sound clips it reads on the way.
//
//   startup_bench [benchmark flags] [--starts N]
//
// 0. PaintIcons: every interface icon painted.
// 1. WavClips / WavSdlBare: every clip of data/audio read by AudioClip::Load (SDL's WAV loader,
//    its buffer copied into the clip, which owns its samples), and by SDL's loader alone.
// 2. Then N cold starts (default 9), each a new process with a new player folder, as a window run
//    starts except for the window itself: the preferences store, analytics, the sound device (on
//    a machine without one, the failing driver and the silent fallback), the splash, the loading
//    scene with its background loads, and the menu's opening. Frames are stepped at a fixed 1/60 s
//    without waiting, so the scripted splash, loading bar and cover count only their frames' own
//    work, not their length. The clock stops at the first frame where a button of the menu is
//    interactable and is what a tap at its centre reaches. It prints the median and the spread.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/scenes/scenes.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/render/texture.h"
#include "platform/sdk/analytics_service.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resource_request.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/icons.h"
#include "platform/ui/rect_transform.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// ---- Sound clips ----

std::vector<std::string> ClipFiles() {
  std::vector<std::string> files;
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(DG_SOURCE_DATA_DIR) + "/audio"))
    if (e.path().extension() == ".wav") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

// Bytes of samples, or -1.
int64_t LoadClip(const std::string& path) {
  auto clip = AudioClip::Load(path);
  return clip ? static_cast<int64_t>(clip->samples().size() * sizeof(int16_t)) : -1;
}

int64_t LoadBare(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) return -1;
  benchmark::DoNotOptimize(buffer[0]);
  SDL_FreeWAV(buffer);
  return bytes;
}

void LoadClips(benchmark::State& state, int64_t (*load)(const std::string&)) {
  const std::vector<std::string> files = ClipFiles();
  int64_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& f : files) {
      const int64_t n = load(f);
      if (n < 0) {
        state.SkipWithError(("cannot read " + f).c_str());
        return;
      }
      bytes += n;
    }
  }
  state.SetBytesProcessed(bytes);
  state.counters["clips"] = static_cast<double>(files.size());
}

void WavClips(benchmark::State& state) { LoadClips(state, &LoadClip); }
void WavSdlBare(benchmark::State& state) { LoadClips(state, &LoadBare); }
BENCHMARK(WavClips)->Unit(benchmark::kMillisecond);
BENCHMARK(WavSdlBare)->Unit(benchmark::kMillisecond);

// Every interface icon painted at its size, as the first screens that show them do.
void PaintIcons(benchmark::State& state) {
  for (auto _ : state)
    for (int i = 0; i < Icons::kCount; ++i)
      benchmark::DoNotOptimize(Icons::Make(static_cast<Icon>(i)).get());
  state.counters["icons"] = Icons::kCount;
}
BENCHMARK(PaintIcons)->Unit(benchmark::kMillisecond);

// ---- One cold start (in the child process) ----

bool Inside(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// Some button of the menu is interactable, and a tap at its centre reaches it.
bool MenuTakesATap(App& app) {
  Scene& scene = app.scenes().activeScene();
  if (scene.name() != scenes::kMenu || !EventSystem::current()) return false;
  std::vector<Button*> buttons;
  for (size_t i = 0; i < scene.rootCount(); ++i) scene.root(i)->GetComponentsInChildren(buttons);
  for (Button* b : buttons) {
    if (!b->IsInteractable()) continue;
    const Graphic* hit =
        EventSystem::current()->RaycastInterface(b->rectTransform().canvasCenter());
    if (hit && Inside(&hit->gameObject(), &b->gameObject())) return true;
  }
  return false;
}

// Prints "start <total> audio <ms> setup <ms> frames <n>", times in ms from `spawned` (the
// parent's clock reading just before it started this process).
int OneStart(double spawnedMs, const std::string& userDir) {
  const auto mainAt = Clock::now();
  const double beforeMain =
      std::chrono::duration<double, std::milli>(mainAt.time_since_epoch()).count() - spawnedMs;
  Log::SetConsoleLevel(LogLevel::Error);
  App app;
  EventSystem events(&app);
  ResourceRequest::readInline = false;  // as in a window: files arrive from a thread
  const auto audioAt = Clock::now();
  Audio::Init(false);
  const double audioMs = MsSince(audioAt);
  AppPaths::SetUserDir(userDir);
  Log::SetFolder(AppPaths::UserDir().string());
  PlayerPrefs::Open(AppPaths::UserDir() / PlayerPrefs::kFileName);
  AnalyticsService::Open(AnalyticsService::DefaultFile());
  Random::InitState(7);
  scenes::RegisterAll(app.scenes());
  scenes::SetFirstScene(scenes::kSplash);
  app.scenes().LoadScene(scenes::kSplash);
  const double setupMs = MsSince(mainAt);
  long frames = 0;
  constexpr long kGiveUp = 60L * 60;  // a minute of game time
  while (!MenuTakesATap(app) && frames < kGiveUp) {
    app.Step(1.0 / 60.0);
    ++frames;
  }
  const double totalMs = beforeMain + MsSince(mainAt);
  std::printf("start %.2f before-main %.2f audio %.2f setup %.2f frames %ld\n", totalMs, beforeMain,
              audioMs, setupMs, frames);
  std::fflush(stdout);
  PlayerPrefs::Close();
  Audio::Shutdown();
  return frames < kGiveUp ? 0 : 1;
}

// ---- The parent: N starts, each a new process ----

struct Start {
  double total = 0, beforeMain = 0, audio = 0, setup = 0;
  long frames = 0;
};

bool SpawnOne(Start& out) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("dg_startup_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  int fds[2];
  if (pipe(fds) != 0) return false;
  // What the child says on stderr (a sound library's complaints) is shown only when it fails.
  const std::string errors = (dir.parent_path() / (dir.filename().string() + ".err")).string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const double now =
      std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string stamp = std::to_string(now), folder = dir.string(), flag = "--one-start";
  char* argv[] = {self.data(), flag.data(), stamp.data(), folder.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 1;
  if (spawned == 0) waitpid(pid, &status, 0);
  std::filesystem::remove_all(dir);
  const size_t at = text.find("start ");
  const bool ok =
      spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos &&
      std::sscanf(text.c_str() + at, "start %lf before-main %lf audio %lf setup %lf frames %ld",
                  &out.total, &out.beforeMain, &out.audio, &out.setup, &out.frames) == 5;
  if (!ok) {
    std::ifstream said(errors);
    std::fprintf(stderr, "%s%s", text.c_str(),
                 std::string(std::istreambuf_iterator<char>(said), {}).c_str());
  }
  std::filesystem::remove(errors);
  return ok;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

int ColdStarts(int count) {
  std::vector<double> total, beforeMain, audio, setup;
  long frames = 0;
  for (int i = 0; i < count; ++i) {
    Start s;
    if (!SpawnOne(s)) {
      std::fprintf(stderr, "start %d failed\n", i + 1);
      return 1;
    }
    total.push_back(s.total), beforeMain.push_back(s.beforeMain), audio.push_back(s.audio);
    setup.push_back(s.setup), frames = s.frames;
  }
  const auto [lo, hi] = std::minmax_element(total.begin(), total.end());
  std::printf("\ncold start to an interactive menu (window not included), %d starts:\n", count);
  std::printf(
      "  median %.1f ms (min %.1f, max %.1f); of it, before main %.1f ms, opening audio "
      "%.1f ms (max %.1f), set-up %.1f ms\n",
      Median(total), *lo, *hi, Median(beforeMain), Median(audio),
      *std::max_element(audio.begin(), audio.end()), Median(setup));
  std::printf(
      "  %ld frames of scripted splash, loading bar and cover (%.1f s of game time), their "
      "frames' work counted, their length not\n",
      frames, static_cast<double>(frames) / 60.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--one-start")
    return OneStart(std::atof(argv[2]), argv[3]);
  int starts = 9;
  std::vector<char*> args(argv, argv + argc);
  for (size_t i = 1; i + 1 < args.size(); ++i) {
    if (std::string(args[i]) == "--starts") {
      starts = std::max(1, std::atoi(args[i + 1]));
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return ColdStarts(starts);
}
