/*
 * Drives the start-up scenes and the menu through simulated frames and injected input, then checks
 * what is on screen and what was stored. The fixture starts each test with in-memory preferences
 * in English and recorded address opening, and TearDown drops the country override. Tests other
 * than the start-up walk enter through OpenMenu, act with Tap where a press is needed, and let
 * Seconds pass so that changes can finish before they look. Objects are found by name, so renaming
 * one in the scenes breaks the lookups here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_autoplay.h"
#include "app/scenes/scenes.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/sdk/address_opener.h"
#include "platform/sdk/native_locale.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/coin_balance.h"
#include "progression/menu_manager.h"
#include "progression/pop_up_name_input.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "services/rate_nativo.h"
#include "services/set_text.h"

namespace {

constexpr double kStep = 1.0 / 60;

// The start-up scenes and the menu as the program builds them, on a fresh install.
class MenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
    AddressOpener::SetRecording(true);
    scenes::RegisterAll(app.scenes());
  }
  void TearDown() override {
    NativeLocale::SetCountryOverride(std::nullopt);
    AddressOpener::SetRecording(false);
    app.scenes().UnloadAll();
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }
  void OpenMenu(const char* country) {
    // The country must be in place before the scene loads, because the opening menu chooses
    // between the notice and the main screen by it.
    NativeLocale::SetCountryOverride(country);
    app.scenes().LoadScene(scenes::kMenu);
    Seconds(1.2);
  }
  void Seconds(double s) { app.RunSeconds(s, kStep); }
  // "Object/child/grandchild": the first active object of that name, then the path below it.
  void Tap(std::string_view path) {
    // For "Data-use notice/Notice/Accept button" the cut is at 15: "Data-use notice" is searched
    // for in the scenes, then "Notice/Accept button" below it. Without a slash the whole path is
    // the object's name.
    const size_t cut = path.find('/');
    GameObject* target = GameObject::Find(path.substr(0, cut));
    if (target && cut != std::string_view::npos) target = target->FindChild(path.substr(cut + 1));
    // A failed assertion here leaves Tap only; the calling test carries on with its next line.
    ASSERT_NE(target, nullptr) << path;
    // The event system gets a point on the canvas, not the object, so the press takes the same
    // route as a finger's.
    events.InjectTap(RectTransform::Of(target)->canvasCenter());
    Seconds(0.1);
  }
  static CanvasGroup* Group(const char* name) {
    GameObject* o = GameObject::Find(name);
    return o ? o->GetComponent<CanvasGroup>() : nullptr;
  }
  // The open name entry, or nullptr.
  static PopUpNameInput* FindNameEntry() {
    GameObject* popUps = GameObject::Find("Pop-ups");
    return popUps ? popUps->GetComponentInChildren<PopUpNameInput>() : nullptr;
  }
  // Collects each label's textCode, not the words it displays. A name that is not found gives an
  // empty list.
  static std::vector<std::string> CodesBelow(const char* name) {
    std::vector<SetText*> labels;
    if (GameObject* o = GameObject::Find(name)) o->GetComponentsInChildren(labels);
    std::vector<std::string> codes;
    for (const SetText* label : labels) codes.push_back(label->textCode);
    return codes;
  }

  // Declared before events, which is built with its address and is destroyed first.
  App app;
  EventSystem events{&app};
};

TEST_F(MenuSceneTest, StartUpWalksFromTheSplashToTheMenuWithOneSetOfServices) {
  NativeLocale::SetCountryOverride("US");
  app.scenes().LoadScene(scenes::kSplash);
  // The splash must still be up after 3.3 seconds and gone by 3.7, so the change is pinned to that
  // window. Three more seconds cover the loading scene.
  Seconds(3.3);
  EXPECT_EQ(app.scenes().activeScene().name(), scenes::kSplash);
  Seconds(0.4);
  EXPECT_EQ(app.scenes().activeScene().name(), scenes::kLoading);
  Seconds(3);
  EXPECT_EQ(app.scenes().activeScene().name(), scenes::kMenu);
  int runServices = 0;
  Scene& kept = app.scenes().persistentScene();
  for (size_t i = 0; i < kept.rootCount(); ++i)
    if (kept.root(i)->name() == "Run services") ++runServices;
  EXPECT_EQ(runServices, 1);
}

TEST_F(MenuSceneTest, ADeviceInGermanySeesTheNoticeAndAcceptingOpensTheMenu) {
  OpenMenu("DE");
  CanvasGroup* notice = Group("Data-use notice");
  CanvasGroup* main = Group("Main screen");
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(main, nullptr);
  EXPECT_FLOAT_EQ(notice->alpha, 1);
  EXPECT_FLOAT_EQ(main->alpha, 0);
  Tap("Data-use notice/Notice/Accept button");
  Seconds(0.6);
  EXPECT_EQ(CoinBalance::Get(), 50);
  EXPECT_FLOAT_EQ(main->alpha, 1);
  EXPECT_TRUE(main->interactable);
  EXPECT_EQ(GameObject::Find("Data-use notice"), nullptr) << "inactive once accepted";
}

TEST_F(MenuSceneTest, ADeviceOutsideTheListGoesStraightToTheMainScreen) {
  OpenMenu("US");
  EXPECT_FLOAT_EQ(Group("Main screen")->alpha, 1);
  // The notice counts as dealt with although it was not accepted, and the balance stays at 0,
  // where accepting it leaves 50.
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kGdprShown), 1);
  EXPECT_EQ(CoinBalance::Get(), 0);
}

// A returning player's second opening brings the rate prompt over the menu: the robot must put it
// off and still start the match, not tap Play under it and wait for ever.
TEST_F(MenuSceneTest, TheRobotPutsOffTheRatePromptAndStartsTheMatch) {
  scenes::SetAutoplay(true);
  // Stored before the menu opens, so that this opening is the one that brings the prompt.
  PlayerPrefs::SetInt(PreferenceKeys::kSession, MenuManager::kRatePromptSession);
  OpenMenu("US");
  // Waits five seconds past the robot's time limit for Play, so a robot stuck under the prompt
  // cannot pass merely because the test looked too early.
  Seconds(MenuAutoplay::kPlayTimeout + 5);
  EXPECT_FALSE(app.quitRequested());
  EXPECT_EQ(app.scenes().activeScene().name(), scenes::kGame);
  // TearDown does not switch autoplay off, so the test does it here. The checks above are
  // non-fatal, which means this line is reached even when they fail.
  scenes::SetAutoplay(false);
}

TEST_F(MenuSceneTest, OnlyButtonsWhoseScreensExistAreShown) {
  OpenMenu("US");
  const std::vector<std::string> codes = CodesBelow("Main screen");
  for (const char* present : {"play", "options", "quests", "rate", "store", "bonus"})
    EXPECT_NE(std::find(codes.begin(), codes.end(), present), codes.end()) << present;
}

TEST_F(MenuSceneTest, TheRateButtonStartsTheReviewAndRemembersIt) {
  OpenMenu("US");
  // Shows that the 1 read after the tap comes from the tap and was not there before.
  ASSERT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kRated), 0);
  Tap("Main screen/rate");
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kRated), 1);
  ASSERT_NE(RateNativo::Instance.get(), nullptr);
  EXPECT_TRUE(RateNativo::Instance->androidRateRequested);
}

TEST_F(MenuSceneTest, TheNameEntryStoresWhatWasTypedAndTheMenuShowsItAsTyped) {
  OpenMenu("US");
  const std::string before = MenuManager::instance->_userName->text();
  Tap("Main screen/Player/Name");
  PopUpNameInput* entry = FindNameEntry();
  ASSERT_NE(entry, nullptr) << "opened";
  InputField* field = entry->_text->gameObject().GetComponentInParent<InputField>();
  ASSERT_NE(field, nullptr);
  Seconds(0.5);
  EXPECT_TRUE(field->focused()) << "ready to type";
  EXPECT_EQ(field->text(), before) << "the current name, to change";
  // The field opens holding the current name, so it is emptied first; otherwise the stored name
  // could be a mix of old and new.
  field->SetText("");
  // The tags prove that markup is neither stripped when stored nor interpreted when shown: the
  // menu must hold the same characters with richText off.
  events.InjectText("<b>Ann</b>");
  events.InjectKey(UiKey::Enter);
  Seconds(0.2);
  EXPECT_EQ(PlayerPrefs::GetString(PreferenceKeys::_userName), "<b>Ann</b>");
  EXPECT_FALSE(entry->gameObject().activeSelf()) << "closed";
  const InputField* shown = MenuManager::instance->_userName.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->textComponent->text, "<b>Ann</b>");
  EXPECT_FALSE(shown->textComponent->richText);
}

}  // namespace
