#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"

namespace {

constexpr double kStep = 0.1;  // exact: 10 frames a second

// A bit of everything that runs on the clocks: an Update that sums game time, a game-time and a
// real-time wait, a game-time and a real-time tween. `log` gets "what@world frame".
class Clockwork : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  long* worldFrame = nullptr;
  int updates = 0;
  float summed = 0;
  float gameValue = 0, realValue = 0;

  void Start() override {
    StartCoroutine(Wait(false, 0.55f, "game"));
    StartCoroutine(Wait(true, 0.75f, "real"));
    Tweens::To(&gameObject(), [this] { return gameValue; }, [this](float v) { gameValue = v; },
               1.0f, 1.0f);
    Tweens::To(&gameObject(), [this] { return realValue; }, [this](float v) { realValue = v; },
               1.0f, 1.0f)
        .SetRealTime();
  }
  void Update() override {
    ++updates;
    summed += Time::deltaTime();
  }
  Routine Wait(bool real, float seconds, std::string tag) {
    if (real)
      co_await WaitForSecondsRealtime(seconds);
    else
      co_await WaitForSeconds(seconds);
    log->push_back(tag + "@" + std::to_string(*worldFrame));
  }
};

struct Outcome {
  std::vector<std::string> log;
  float summed, gameValue, realValue;
};

// Three frames, then `held` frames held, then twenty more; one App at a time (the clocks are
// the program's).
Outcome PlayHolding(int held) {
  App app;
  Tweens::Install(app);
  std::vector<std::string> log;
  long frame = 0;  // frames the world has lived
  auto make = [&](GameObject* parent) -> Clockwork& {
    Clockwork& c = GameObject::Create("Clockwork", parent)->AddComponent<Clockwork>();
    c.log = &log;
    c.worldFrame = &frame;
    return c;
  };
  Clockwork& world = make(nullptr);
  GameObject& popUp = *GameObject::Create("Pop-up");
  popUp.SetRunsWhilePaused(true);
  Clockwork& chrome = make(&popUp);
  for (int i = 0; i < 3; ++i, ++frame) app.Step(kStep);
  if (held > 0) {
    app.Hold(true);
    const double time = Time::timeAsDouble(), real = Time::realtimeSinceStartup();
    const int updates = world.updates;
    const float gameValue = world.gameValue, realValue = world.realValue;
    for (int i = 0; i < held; ++i) app.Step(kStep);
    EXPECT_EQ(Time::timeAsDouble(), time);
    EXPECT_EQ(Time::realtimeSinceStartup(), real);
    EXPECT_EQ(world.updates, updates);
    EXPECT_EQ(world.gameValue, gameValue);
    EXPECT_EQ(world.realValue, realValue) << "a held world's real-time tween";
    EXPECT_EQ(chrome.updates, updates + held) << "what runs while paused updates";
    EXPECT_EQ(chrome.realValue, 1.0f) << "and its tweens count the frames, on either clock";
    EXPECT_EQ(chrome.gameValue, 1.0f);
    app.Hold(false);
  }
  for (int i = 0; i < 20; ++i, ++frame) app.Step(kStep);
  return {log, world.summed, world.gameValue, world.realValue};
}

TEST(WorldHoldTest, AHeldWorldGoesOnAsIfTheHeldFramesHadNeverBeen) {
  const Outcome plain = PlayHolding(0);
  EXPECT_EQ(plain.log, (std::vector<std::string>{"game@6", "game@6", "real@8", "real@8"}));
  const Outcome paused = PlayHolding(50);
  EXPECT_EQ(paused.summed, plain.summed);
  EXPECT_EQ(paused.gameValue, plain.gameValue);
  EXPECT_EQ(paused.realValue, plain.realValue);
  // The chrome's waits ran out during the hold (at world frame 3); the world's as without it.
  std::vector<std::string> world, chrome;
  for (const std::string& s : paused.log) (s.ends_with("@3") ? chrome : world).push_back(s);
  EXPECT_EQ(world, (std::vector<std::string>{"game@6", "real@8"}));
  EXPECT_EQ(chrome, (std::vector<std::string>{"game@3", "real@3"}));
}

// A hold from a tap or a lost focus comes in the input stage, before the world has run: that
// frame is held whole. Asked for later in a frame, the rest of it still runs.
class HoldAsker : public Component {
 public:
  bool ask = false;
  void Update() override {
    if (ask) App::Get().Hold(true);
  }
};

TEST(WorldHoldTest, AHoldAskedInTheInputStageHoldsItsWholeFrame) {
  App app;
  Clockwork& c = GameObject::Create("World")->AddComponent<Clockwork>();
  std::vector<std::string> log;
  long frame = 0;
  c.log = &log;
  c.worldFrame = &frame;
  app.Step(kStep);
  app.SetStage(App::Stage::Input, [&app] { app.Hold(true); });
  app.Step(kStep);
  EXPECT_EQ(c.updates, 1);
  EXPECT_NEAR(Time::timeAsDouble(), kStep, 1e-12);
  EXPECT_NEAR(Time::realtimeSinceStartup(), kStep, 1e-12);
  EXPECT_TRUE(Time::held());

  app.SetStage(App::Stage::Input, nullptr);
  app.Hold(false);
  HoldAsker& asker = GameObject::Create("Asker")->AddComponent<HoldAsker>();
  app.Step(kStep);  // the asker starts
  asker.ask = true;
  const int updates = c.updates;
  app.Step(kStep);
  EXPECT_EQ(c.updates, updates + 1) << "the frame that asked still runs";
  app.Step(kStep);
  EXPECT_EQ(c.updates, updates + 1);
}

}  // namespace
