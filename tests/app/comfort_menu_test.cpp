// The first-match guide and the pace label in the menu as the program builds it: the guide comes
// between Play and a new player's first match, once; the label says the chosen pace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/menu_autoplay.h"
#include "app/scenes/scenes.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/sdk/native_locale.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/first_match_guide.h"
#include "progression/pace_label.h"
#include "progression/preference_keys.h"
#include "services/localization_manager.h"
#include "services/pace.h"
#include "services/set_text.h"

namespace {

// Runs the registered scenes instead of hand-built pop-ups, and taps through the EventSystem at an
// object's centre instead of calling its button.
class ComfortMenuTest : public ::testing::Test {
 protected:
  // The store, language and country are in place before a scene can load, since the menu is built
  // from them in `OpenMenu`.
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
    NativeLocale::SetCountryOverride("US");  // no data-use notice in the way
    scenes::RegisterAll(app.scenes());
  }
  void TearDown() override {
    NativeLocale::SetCountryOverride(std::nullopt);
    // The scenes go while the audio is still up, and only then is the audio shut down.
    app.scenes().UnloadAll();
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }
  void OpenMenu() {
    app.scenes().LoadScene(scenes::kMenu);
    Seconds(2);
  }
  void Seconds(double s) { app.RunSeconds(s, 1.0 / 60); }
  // The tap lands at the target's centre on the canvas, and half a second (30 frames) follows so
  // that its effect can be checked at once.
  void Tap(const char* name) {
    GameObject* target = GameObject::Find(name);
    ASSERT_NE(target, nullptr) << name;
    events.InjectTap(RectTransform::Of(target)->canvasCenter());
    Seconds(0.5);
  }
  std::string Scene() { return app.scenes().activeScene().name(); }
  // No guide object at all counts as closed, so this can also be asked when another scene is
  // active.
  static bool GuideOpen() {
    FirstMatchGuide* guide = FirstMatchGuide::instance.get();
    return guide && guide->gameObject().activeSelf();
  }
  // Looks the label up afresh on each call, so no pointer is kept between frames. It gives null
  // when the menu or the label is missing; callers must check that once before reading the text.
  static Text* PaceText() {
    GameObject* menu = GameObject::Find("Menu");
    PaceLabel* label = menu ? menu->GetComponentInChildren<PaceLabel>() : nullptr;
    return label ? label->_label.get() : nullptr;
  }

  App app;
  EventSystem events{&app};
};

TEST_F(ComfortMenuTest, ANewPlayersPlayOpensTheGuideAndSkipStartsTheMatch) {
  OpenMenu();
  Tap(MenuAutoplay::kPlayButton);
  EXPECT_TRUE(GuideOpen());
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kGuideSeen), 1);
  // Two more seconds with the guide open show that the match does not start by itself behind it.
  Seconds(2);
  EXPECT_EQ(Scene(), scenes::kMenu) << "the match waits for the guide";
  Tap(MenuAutoplay::kGuideSkipButton);
  Seconds(1);
  EXPECT_EQ(Scene(), scenes::kGame);

  // Back at the menu (past the rate prompt's opening), Play goes straight to the match.
  PlayerPrefs::SetInt(PreferenceKeys::kSession, 5);
  OpenMenu();
  Tap(MenuAutoplay::kPlayButton);
  EXPECT_FALSE(GuideOpen());
  Seconds(1);
  EXPECT_EQ(Scene(), scenes::kGame);
}

TEST_F(ComfortMenuTest, TheLastCardsPlayStartsTheMatchAndTheGuideIsNotShownAgain) {
  OpenMenu();
  Tap(MenuAutoplay::kPlayButton);
  ASSERT_TRUE(GuideOpen());
  Tap("Guide next button");
  Tap("Guide next button");
  EXPECT_EQ(FirstMatchGuide::instance->_nextLabel->textCode, "play");
  Tap("Guide next button");
  Seconds(1);
  EXPECT_EQ(Scene(), scenes::kGame);
  // Moves the session count past the rate prompt, which could otherwise open over the menu and
  // take the tap on Play.
  PlayerPrefs::SetInt(PreferenceKeys::kSession, 5);
  OpenMenu();
  EXPECT_FALSE(FirstMatchGuide::Due());
  Tap(MenuAutoplay::kPlayButton);
  EXPECT_FALSE(GuideOpen());
  Seconds(1);
  EXPECT_EQ(Scene(), scenes::kGame);
}

TEST_F(ComfortMenuTest, TheRobotSkipsTheGuideAndTheMatchStarts) {
  // Switched on before the menu loads, so the robot is there from the scene's start.
  scenes::SetAutoplay(true);
  MenuAutoplay::NewRun();
  OpenMenu();
  // Runs the robot's full play timeout, so the match has to begin within it.
  Seconds(MenuAutoplay::kPlayTimeout);
  // This setting is global and outlives the fixture, so it is turned off again for the tests that
  // follow.
  scenes::SetAutoplay(false);
  EXPECT_EQ(Scene(), scenes::kGame);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kGuideSeen), 1);
}

TEST_F(ComfortMenuTest, TheLabelUnderPlayFollowsThePaceAndTheLanguage) {
  OpenMenu();
  ASSERT_NE(PaceText(), nullptr);
  EXPECT_EQ(PaceText()->text, "Pace: Normal");
  // Set through the service and not the settings screen, so the label has to notice the change by
  // itself within 0.1 s.
  Pace::Set(PaceLevel::Relaxed);
  Seconds(0.1);
  EXPECT_EQ(PaceText()->text, "Pace: Relaxed");
  // Only the language changes here: the pace stays Relaxed, and both the caption and the pace's
  // name must be translated.
  LocalizationManager::Instance->SetLanguage(3);  // French
  Seconds(0.1);
  EXPECT_EQ(PaceText()->text, "Rythme : D\u00e9tendu");
  if (const char* dir = std::getenv("DG_SCREENSHOT_DIR")) {
    auto renderer = Renderer::CreateOffscreen(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    Renderer::SetActive(renderer.get());
    RenderPipeline pipeline;
    Seconds(1.0 / 60);
    pipeline.Screenshot((std::filesystem::path(dir) / "comfort_menu_pace_FR.png").string());
    // Cleared before the renderer is freed at the end of this block.
    Renderer::SetActive(nullptr);
  }
}

}  // namespace
