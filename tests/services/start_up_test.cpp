#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/device_screen.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"
#include "services/android_performance_tuner_manager.h"
#include "services/ddol.h"
#include "services/loading.h"
#include "services/splash_anim_functions.h"
#include "services/target_framerate.h"

namespace {

// Searches the recent log for a substring; SetUp clears that log, so a hit comes from the running
// test.
bool Logged(std::string_view what) { return Log::Recent().find(what) != std::string::npos; }

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    Log::ClearRecent();
  }
  void TearDown() override {
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }
  // A scene that only counts how often it was built.
  void Register(const std::string& name) {
    // The builder captures the fixture and writes to its list, so a scene built twice appears
    // twice.
    app.scenes().Register(name, [this, name](Scene&) { built.push_back(name); });
  }

  App app;
  std::vector<std::string> built;
};

TEST_F(StartUpTest, SplashSoundPlaysUnlessOnlyTheFirstFlagIsSet) {
  struct Case {
    std::optional<int> first, second;
    bool plays;
  };
  // The sound is held back when the first flag is set and the second is zero or absent. So 1 and 0
  // is silent, while 1 and 1 plays; the first flag at 2 counts as set too.
  const Case cases[] = {
      {std::nullopt, std::nullopt, true},  // a fresh install
      {0, 0, true},
      {1, 0, false},
      {1, 1, true},
      {0, 1, true},
      {2, std::nullopt, false},
  };
  for (const Case& c : cases) {
    PlayerPrefs::UseMemory();
    // An empty optional writes nothing, which tests an absent key rather than a stored zero.
    if (c.first) PlayerPrefs::SetInt(PreferenceKeys::_firstSplashKey, *c.first);
    if (c.second) PlayerPrefs::SetInt(PreferenceKeys::_secondSplashKey, *c.second);
    GameObject* splash = nullptr;
    SplashAnimFunctions* functions = nullptr;
    {
      // Components made in this scope wake when it closes, so the sound is already assigned by
      // then.
      Construction construction;
      splash = GameObject::Create("Splash");
      functions = &splash->AddComponent<SplashAnimFunctions>();
      // 4000 mono samples at 8000 a second make a clip of half a second.
      functions->sound = AudioClip::FromSamples("splash", 8000, 1, std::vector<int16_t>(4000, 500));
    }
    ASSERT_NE(functions->_audioSource.get(), nullptr) << "a source is added when there is none";
    EXPECT_FALSE(functions->_audioSource->playOnAwake);
    // Without this, a sound played in an earlier case would count for this one.
    Audio::nullBackend()->ClearRecords();
    functions->PlaySound();
    const auto& records = Audio::nullBackend()->records();
    EXPECT_EQ(!records.empty() && records.back().clip == "splash", c.plays)
        << "first " << c.first.value_or(-9) << ", second " << c.second.value_or(-9);
    GameObject::Destroy(splash);
    app.Run(1);
  }
}

TEST_F(StartUpTest, SplashGoesToItsSceneInPlaceOfItself) {
  Register("Loading");
  auto& functions = GameObject::Create("Splash")->AddComponent<SplashAnimFunctions>();
  functions.sceneToGo = "Loading";
  functions.GoToScene();
  app.Run(1);
  EXPECT_EQ(built, std::vector<std::string>{"Loading"});
  // The load replaces the current scene, so the splash object must be gone with it.
  EXPECT_EQ(GameObject::Find("Splash"), nullptr);
}

TEST_F(StartUpTest, LoadingWaitsForItsFlagHoweverLongThenLoadsInTheBackground) {
  Register("Menu");
  auto& loading = GameObject::Create("Loading")->AddComponent<Loading>();
  loading._SceneToLoad = "Menu";
  // Two minutes without the flag show that waiting alone never starts the load.
  app.RunSeconds(120);
  EXPECT_TRUE(built.empty()) << "no time-out of its own";
  EXPECT_FALSE(Logged("_LoadAnimationDone"));

  loading.LoadAnimationDone();
  app.Run(1);
  EXPECT_TRUE(Logged("_LoadAnimationDone: True"));
  // One frame after the flag the load has begun but not finished; the two frames that follow let
  // it complete.
  EXPECT_TRUE(built.empty()) << "a background load completes on a later frame";
  app.Run(2);
  EXPECT_EQ(built, std::vector<std::string>{"Menu"});
}

TEST_F(StartUpTest, KeptObjectsOutliveSceneLoadsAndTheFrameRateFollowsTheScreen) {
  Register("Menu");
  DeviceScreen::SetRefreshRate(90);
  GameObject* services = GameObject::Create("Run services");
  services->AddComponent<DDOL>();
  services->AddComponent<TargetFramerate>();
  // An ordinary object beside the kept one proves that the load really clears the scene.
  GameObject::Create("Splash only");
  // No frame has run yet, so the rate must be applied as the component is added.
  EXPECT_EQ(app.targetFrameRate, 90);
  app.Run(1);
  app.scenes().LoadScene("Menu");
  app.Run(1);
  EXPECT_NE(GameObject::Find("Run services"), nullptr);
  EXPECT_EQ(GameObject::Find("Splash only"), nullptr);
  // The refresh rate is set through a static call and outlives the test, so it goes back to 60.
  DeviceScreen::SetRefreshRate(60);
}

TEST_F(StartUpTest, TunerStartsAfterTheFirstFrameAndLogsEachUpload) {
  auto& manager = GameObject::Create("Tuner")->AddComponent<AndroidPerformanceTunerManager>();
  manager.tuner.settings.scenes = {"Splash", "Menu"};
  manager.tuner.settings.uploadInterval = 1;
  EXPECT_FALSE(manager.tuner.started());
  app.Run(1);
  EXPECT_TRUE(manager.tuner.started());
  EXPECT_TRUE(Logged("Android Performance Tuner started with code: Ok"));
  EXPECT_FALSE(Logged("Telemetry uploaded"));
  // Slightly more than the upload interval of 1, so that exactly the first upload falls due.
  app.RunSeconds(1.1);
  EXPECT_TRUE(Logged("Telemetry uploaded with request name: frame-times-1"));
}

TEST_F(StartUpTest, TunerWithoutItsSceneAnnotationOnlyLogsTheFailure) {
  auto& manager = GameObject::Create("Tuner")->AddComponent<AndroidPerformanceTunerManager>();
  // Two seconds give the tuner ample time to start; with no scenes in its settings it must report
  // the failure and stay stopped.
  app.RunSeconds(2);
  EXPECT_FALSE(manager.tuner.started());
  EXPECT_TRUE(Logged("Android Performance Tuner started with code: NoAnnotations"));
}

}  // namespace
