#include "app/game_program.h"

#include <cstdio>

#include "app/scenes/scenes.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {
constexpr double kFixedStep = 1.0 / 60.0;
}

const char* GameProgram::FirstScene() const { return _cmd.scene.empty() ? scenes::kSplash : _cmd.scene.c_str(); }

int GameProgram::Run() {
  App app;
  Random::InitState(_cmd.seed.value_or(0x5EED));
  scenes::RegisterAll(app.scenes());
  if (!app.scenes().Has(FirstScene())) {
    std::fprintf(stderr, "drawguess: no scene named '%s'\n", FirstScene());
    return 2;
  }
  app.scenes().LoadScene(FirstScene());
  return RunHeadless(app);
}

int GameProgram::RunHeadless(App& app) {
  long frame = 0;
  while (!app.quitRequested() && (_cmd.frames < 0 || frame < _cmd.frames)) {
    app.Step(kFixedStep);
    ++frame;
  }
  Log::Info("Stopped after " + std::to_string(frame) + " frames");
  return 0;
}
