/*
 * Runs the game once from a parsed command line and turns the outcome into an exit code. Run picks
 * the mode, builds the App and its EventSystem, calls SetUp and hands the App to the loop for that
 * mode. Headless and screenshot loops advance by a fixed step, so their game time does not depend
 * on the machine's speed; the window loop uses measured time. Renderers and pipelines are locals
 * of the loops, so a loop takes back what it registered with the App or the Renderer before it
 * returns.
 */
#include "app/game_program.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "app/ads_assembly.h"
#include "app/scenes/scenes.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/sdk/analytics_service.h"
#include "platform/sdk/device_screen.h"
#include "platform/sdk/native_locale.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resource_request.h"
#include "platform/ui/event_system.h"
#include "platform/ui/sdl_event_source.h"
#include "services/pace.h"

namespace {
constexpr double kFixedStep = 1.0 / 60.0;

// Only looks at the environment and opens nothing. A variable that is set but empty counts as no
// display.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}
}  // namespace

// The pointer may lead into _cmd.scene, so it holds only while that string is unchanged.
const char* GameProgram::FirstScene() const {
  return _cmd.scene.empty() ? scenes::kSplash : _cmd.scene.c_str();
}

bool GameProgram::SetUp(App& app) {
  // The folders come first because the log and the preferences take their paths from UserDir. The
  // pace is set after the preferences open, as it is stored there.
  if (!_cmd.dataDir.empty()) AppPaths::SetDataDir(_cmd.dataDir);
  if (!_cmd.userDir.empty()) AppPaths::SetUserDir(_cmd.userDir);
  Log::SetFolder(AppPaths::UserDir().string());
  PlayerPrefs::Open(AppPaths::UserDir() / PlayerPrefs::kFileName);
  if (_cmd.pace) Pace::Set(*_cmd.pace);
  AnalyticsService::Open(AnalyticsService::DefaultFile());
  if (!_cmd.country.empty()) NativeLocale::SetCountryOverride(_cmd.country);
  // Without --seed the generator still starts from a fixed value, so plain runs begin with the
  // same random sequence too.
  Random::InitState(_cmd.seed.value_or(0x5EED));
  AdsAssembly::SetUp(_cmd.ads, _cmd.autoplay);
  scenes::RegisterAll(app.scenes());
  scenes::SetAutoplay(_cmd.autoplay);
  scenes::SetLobbyClient(_cmd.lobby);
  // Asked after RegisterAll, since no scene is known by name before it. A false result becomes
  // exit code 2 in Run.
  if (!app.scenes().Has(FirstScene())) {
    std::fprintf(stderr, "drawguess: no scene named '%s'\n", FirstScene());
    return false;
  }
  scenes::SetFirstScene(FirstScene());
  app.scenes().LoadScene(FirstScene());
  return true;
}

int GameProgram::Run() {
  if (!_cmd.screenshot.empty()) {
    App app;
    EventSystem events(&app);
    ResourceRequest::readInline = true;  // the same picture every time
    Audio::Init(true);
    return SetUp(app) ? RunScreenshot(app) : 2;
  }
  // Comes before the display check, so a measuring run on a machine without a display does not
  // turn into the autoplay demo.
  if (_cmd.renderStats) _cmd.headless = true;  // a measure of rendering alone, on fixed steps
  if (!_cmd.headless && !HasDisplay()) {
    std::fprintf(stderr,
                 "drawguess: no display here, so the headless autoplay demo runs instead\n");
    _cmd.headless = true;
    _cmd.autoplay = true;
  }
  // A window aims at the display's own rate; headless runs keep their fixed step.
  if (!_cmd.headless) DeviceScreen::ReadDisplay();
  App app;
  EventSystem events(&app);
  ResourceRequest::readInline = _cmd.headless;
  Audio::Init(_cmd.headless);
  if (!SetUp(app)) return 2;
  int code = _cmd.headless ? RunHeadless(app) : RunWindow(app);
  PlayerPrefs::Save();
  Audio::Shutdown();
  // A loop's own failure wins; otherwise the code given to the App counts, such as the 1 the robot
  // passes to Quit.
  return code != 0 ? code : app.exitCode();
}

int GameProgram::RunHeadless(App& app) {
  std::unique_ptr<Renderer> offscreen;
  RenderPipeline pipeline;
  std::vector<double> renderMs;
  if (_cmd.renderStats) {
    offscreen = OffscreenRenderer();
    if (!offscreen) return 1;
    Renderer::SetActive(offscreen.get());
    // The stage captures the renderer, the pipeline and the list by reference, so it has to be
    // removed before this function returns and they are gone.
    app.SetStage(App::Stage::Render, [&] {
      const auto start = std::chrono::steady_clock::now();
      pipeline.RenderFrame(offscreen.get());
      renderMs.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    });
  }
  long frame = 0;
  while (!app.quitRequested() && FramesLeft(frame)) {
    app.Step(kFixedStep);
    ++frame;
  }
  Log::Info("Stopped after " + std::to_string(frame) + " frames");
  if (_cmd.renderStats) {
    app.SetStage(App::Stage::Render, nullptr);
    Renderer::SetActive(nullptr);
    PrintRenderStats(renderMs);
  }
  return 0;
}

std::unique_ptr<Renderer> GameProgram::OffscreenRenderer() const {
  // Only an explicit "gpu" tries for a GL context, and a failure there falls back to software. The
  // result is null only when software fails as well.
  if (_cmd.renderer == "gpu") {
    if (auto gpu = Renderer::CreateOffscreenGpu()) return gpu;
    std::fprintf(stderr, "drawguess: no GL context here; drawing in software\n");
  }
  auto software = Renderer::CreateOffscreen();
  if (!software) std::fprintf(stderr, "drawguess: the software renderer could not start\n");
  return software;
}

void GameProgram::PrintRenderStats(std::vector<double> ms) {
  if (ms.empty()) {
    std::printf("render: no frames\n");
    return;
  }
  std::sort(ms.begin(), ms.end());
  // Picks a sorted sample by rank, without interpolating: of 200 frames, p50 is index 100 and p99
  // is index 198. The min keeps the index inside the list.
  const auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
  };
  std::printf("render p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", at(0.5), at(0.99), ms.back());
}

int GameProgram::RunWindow(App& app) {
  const Renderer::Kind kind = _cmd.renderer == "gpu"        ? Renderer::Kind::gpu
                              : _cmd.renderer == "software" ? Renderer::Kind::software
                                                            : Renderer::Kind::automatic;
  std::unique_ptr<Renderer> window = Renderer::CreateWindow(540, 960, "Draw & Guess", kind);
  if (!window) {
    std::fprintf(stderr, "drawguess: the window could not open; running headless instead\n");
    return RunHeadless(app);
  }
  Renderer::SetActive(window.get());
  RenderPipeline pipeline;
  pipeline.Install(app);
  SdlEventSource input(*EventSystem::current(), app);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long frame = 0, slow = 0;
  while (!app.quitRequested() && FramesLeft(frame)) {
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // After a stall of 2 s the game moves on by 0.1 s, and the rest of that time is dropped.
    app.Step(std::min(dt, 0.1));  // a long stall (a dragged window) must not jump the clock
    ++frame;
    // Measured before the sleep below, so it counts work and not waiting.
    if (Clock::now() - now > std::chrono::microseconds(16700)) ++slow;
    // Present may not wait for the display; keep to the target rate either way.
    auto budget = std::chrono::duration<double>(1.0 / std::max(1, app.targetFrameRate));
    auto spent = Clock::now() - now;
    // Sleeps for what is left of the frame: at a target of 60, a frame with 5 ms of work waits
    // about 11.7 ms. The max above keeps a target of zero or less from giving an endless or
    // negative budget.
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  app.SetStage(App::Stage::Render, nullptr);
  Renderer::SetActive(nullptr);
  // Work per frame (update and render, without the wait for the next one) over a 60 Hz budget.
  Log::Info("Frames: " + std::to_string(frame) + ", " + std::to_string(slow) +
            " took over 16.7 ms (" + std::to_string(frame ? 100.0 * slow / frame : 0.0) + " %)");
  return 0;
}

int GameProgram::RunScreenshot(App& app) {
  // The software renderer unless asked: the same picture on every machine.
  std::unique_ptr<Renderer> offscreen = OffscreenRenderer();
  if (!offscreen) return 1;
  Renderer::SetActive(offscreen.get());
  RenderPipeline pipeline;
  // Rounds to the nearest step: 2.5 s gives 150 frames. The default of 0 s still gives one, so the
  // scene has been stepped before the picture is taken.
  const long frames = std::max(1L, static_cast<long>(_cmd.seconds / kFixedStep + 0.5));
  for (long i = 0; i < frames && !app.quitRequested(); ++i) app.Step(kFixedStep);
  bool ok = pipeline.Screenshot(_cmd.screenshot);
  Renderer::SetActive(nullptr);
  if (!ok) {
    std::fprintf(stderr, "drawguess: could not write %s\n", _cmd.screenshot.c_str());
    return 1;
  }
  std::printf("%s\n", _cmd.screenshot.c_str());
  return 0;
}
