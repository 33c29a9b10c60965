// The comfort settings and the first-match guide as the menu builds them: what the switches and the
// pace choices store and show, the guide's cards, what follows the guide, and pictures to look at
// (in DG_SCREENSHOT_DIR when set).
#include "app/scenes/comfort_assembly.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_autoplay.h"
#include "app/scenes/popups_assembly.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/comfort_options.h"
#include "progression/comfort_switch.h"
#include "progression/first_match_guide.h"
#include "progression/options_manager.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "services/localization_manager.h"
#include "services/pace.h"
#include "services/set_text.h"

namespace {

// Each test gets the menu's pop-ups built anew over an in-memory store and drives them with
// simulated frames of 1/60 s. The pointers in `popUps` belong to objects under `root`, so a test
// that destroys `root` must build and assign both again.
class ComfortAssemblyTest : public ::testing::Test {
 protected:
  // The store and its language are set before the LocalizationManager and the pop-ups are created,
  // so whatever they read while being built comes from this test's values. The `Construction`
  // guard lives to the end of the method and spans all of the building.
  void SetUp() override {
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString("Language", "EN");
    Construction build;
    texts = &GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    root = GameObject::Create("Menu");
    auto& back = GameObject::Create("Menu screen", root)->AddComponent<Canvas>();
    Image& paper =
        RectTransform::Create("Paper", &back.gameObject()).gameObject().AddComponent<Image>();
    paper.rectTransform().Stretch();
    paper.color = Color::Hex(0xF7F4EC);
    popUps = scenes::BuildMenuPopUps(*root);
  }
  void TearDown() override { PlayerPrefs::UseMemory(); }
  void Seconds(double s) { app.RunSeconds(s, 1.0 / 60); }

  // Opened: active and seen (the base Show leaves `shown()` alone).
  static bool Open(const PopUpAbstract& p) {
    // Alpha must be exactly 1, so a pop-up still fading in does not count as open. Callers
    // therefore run some frames between opening one and asking.
    return p.gameObject().activeSelf() && p.canvasGroup->alpha == 1;
  }
  // Takes the player's way in: the options first, then the entry in their panel. The ASSERTs
  // return from this helper only, so after a failure here the calling test still goes on to its
  // next line.
  void OpenComfort() {
    Seconds(0.1);
    popUps.manager->OpenOptions();
    Seconds(0.4);
    GameObject* entry = popUps.options->gameObject().FindChild("Panel/Easier play");
    ASSERT_NE(entry, nullptr);
    entry->GetComponent<Button>()->Press();
    Seconds(0.4);
    ASSERT_TRUE(Open(*popUps.comfort));
  }
  // Finds the row by the preference key it stores under. An unknown key records a failure and
  // returns the first switch, because a reference has to refer to something; the settings must
  // hold at least one switch for that.
  ComfortSwitch& SwitchFor(std::string_view key) {
    std::vector<ComfortSwitch*> all;
    popUps.comfort->gameObject().GetComponentsInChildren(all);
    for (ComfortSwitch* s : all)
      if (s->_key == key) return *s;
    ADD_FAILURE() << "no switch for " << key;
    return *all.front();
  }
  // The faces are named after `Pace::Name`, so the name stored for a pace is also its path in the
  // panel. Renaming one without the other makes the lookup return null, which is not checked here.
  Button& PaceButton(PaceLevel level) {
    GameObject* face =
        popUps.comfort->gameObject().FindChild("Panel/" + std::string(Pace::Name(level)));
    return *face->GetComponent<Button>();
  }
  // Gives the text code, such as "done" or "play", and not the words on screen, so the checks do
  // not depend on a translation.
  std::string NextLabel() const { return popUps.guide->_nextLabel->textCode; }
  // Searches by object name, not under a given pop-up, and calls the button directly without a
  // pointer event. The six frames afterwards let the press take effect before the caller checks.
  void Press(const char* name) {
    GameObject* b = GameObject::Find(name);
    ASSERT_NE(b, nullptr) << name;
    b->GetComponent<Button>()->Press();
    Seconds(0.1);
  }
  // Does nothing unless the directory is set and an offscreen renderer can be made, so the tests
  // that call it also pass where no picture is wanted or possible.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("DG_SCREENSHOT_DIR");
    if (!dir) return;
    auto renderer = Renderer::CreateOffscreen(1080, 1920);
    if (!renderer) return;
    Renderer::SetActive(renderer.get());
    RenderPipeline pipeline;
    // One frame has to run with the renderer active before the picture is taken.
    app.Run(1, 1.0 / 60);
    pipeline.Screenshot((std::filesystem::path(dir) / name).string());
    // Cleared before `renderer` goes out of scope, or the active renderer would be a dangling
    // pointer.
    Renderer::SetActive(nullptr);
  }

  App app;
  // Takes the address of `app`, so it is declared after it; members are destroyed in reverse
  // order, so it also goes first.
  EventSystem events{&app};
  LocalizationManager* texts = nullptr;
  GameObject* root = nullptr;
  scenes::MenuPopUps popUps;
};

TEST_F(ComfortAssemblyTest, ANewPlayerHasSteadyHandOnSafeColoursOffAndTheNormalPace) {
  OpenComfort();
  ComfortSwitch& steady = SwitchFor(PreferenceKeys::kSteadyHand);
  ComfortSwitch& safe = SwitchFor(PreferenceKeys::kSafeColours);
  EXPECT_TRUE(steady._state);
  EXPECT_TRUE(steady._imgOn->gameObject().activeSelf());
  EXPECT_FALSE(safe._state);
  EXPECT_TRUE(safe._imgOff->gameObject().activeSelf());
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::kSteadyHand)) << "nothing written unpressed";
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::kSafeColours));
  EXPECT_EQ(Pace::Current(), PaceLevel::Normal);
  // The tick list runs parallel to `kPaces`, so index i means the same pace in both. Comparing
  // every entry proves that Normal is ticked and that no other pace is.
  for (size_t i = 0; i < ComfortOptions::kPaces.size(); ++i)
    EXPECT_EQ(popUps.comfort->_paceChoices[i].tick->gameObject().activeSelf(),
              ComfortOptions::kPaces[i] == PaceLevel::Normal);
}

TEST_F(ComfortAssemblyTest, EachSwitchStoresWhatItShowsAndAStoredChoiceShowsWhenReopened) {
  OpenComfort();
  struct Case {
    std::string_view key;
    bool after;  // the state after one tap from the default
  };
  // Steady hand starts on, so its three taps store -1, 1, -1; safe colours start off and store 1,
  // -1, 1. On is stored as 1 and off as -1.
  for (const Case c : {Case{PreferenceKeys::kSteadyHand, false},
                       Case{PreferenceKeys::kSafeColours, true}}) {
    SCOPED_TRACE(c.key);
    ComfortSwitch& s = SwitchFor(c.key);
    s.GetComponent<Button>()->Press();  // a tap anywhere on the row
    EXPECT_EQ(s._state, c.after);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.after ? 1 : -1);
    EXPECT_EQ(s._imgOn->gameObject().activeSelf(), c.after);
    EXPECT_EQ(s._imgOff->gameObject().activeSelf(), !c.after);
    s.GetComponent<Button>()->Press();
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.after ? -1 : 1);
    // The third tap leaves each switch opposite to its default. Without it the rebuilt settings
    // below would look right even if they ignored the store.
    s.GetComponent<Button>()->Press();
  }
  // A new scene's settings start from the store.
  popUps.comfort->Hide();
  // The store is kept while the whole menu is replaced, so PlayerPrefs is what carries the choices
  // over to the new switches.
  GameObject::Destroy(root);
  Seconds(0.1);
  root = GameObject::Create("Menu");
  popUps = scenes::BuildMenuPopUps(*root);
  OpenComfort();
  EXPECT_FALSE(SwitchFor(PreferenceKeys::kSteadyHand)._state);
  EXPECT_TRUE(SwitchFor(PreferenceKeys::kSafeColours)._state);
  EXPECT_FALSE(SwitchFor(PreferenceKeys::kSteadyHand)._imgOn->gameObject().activeSelf());
}

TEST_F(ComfortAssemblyTest, APaceChoiceIsStoredAtOnceAndTheTickMovesToIt) {
  OpenComfort();
  // Normal is the starting pace and therefore comes last: this way every press changes the choice,
  // and none passes by leaving things as they were.
  for (PaceLevel level : {PaceLevel::Relaxed, PaceLevel::Lively, PaceLevel::Normal}) {
    SCOPED_TRACE(Pace::Name(level));
    PaceButton(level).Press();
    // No frame runs between the press and these checks, so the pace must be stored, and the tick
    // and border moved, within the press itself.
    EXPECT_EQ(PlayerPrefs::GetString(Pace::kKey), Pace::Name(level));
    for (size_t i = 0; i < ComfortOptions::kPaces.size(); ++i) {
      const bool chosen = ComfortOptions::kPaces[i] == level;
      EXPECT_EQ(popUps.comfort->_paceChoices[i].tick->gameObject().activeSelf(), chosen);
      EXPECT_EQ(popUps.comfort->_paceChoices[i].face->borderWidth > 0, chosen);
    }
  }
}

TEST_F(ComfortAssemblyTest, TheBackKeyClosesTheSettingsAndLeavesTheOptionsOpen) {
  OpenComfort();
  events.InjectKey(UiKey::Back);
  Seconds(0.1);
  EXPECT_FALSE(popUps.comfort->gameObject().activeSelf());
  EXPECT_TRUE(Open(*popUps.options));
}

TEST_F(ComfortAssemblyTest, TheSettingsShowTheGuideAgainOnDemandAndItEndsWithDone) {
  // Marks the guide as already seen, to show that opening it from the settings does not depend on
  // it being due.
  PlayerPrefs::SetInt(PreferenceKeys::kGuideSeen, 1);
  OpenComfort();
  Press("Show the guide");
  FirstMatchGuide& guide = *popUps.guide;
  ASSERT_TRUE(Open(guide));
  EXPECT_EQ(guide.card(), 0);
  EXPECT_TRUE(guide._cards[0]->activeSelf());
  EXPECT_FALSE(guide._cards[1]->activeSelf());
  // Two presses lead from card 0 to card 2, the last one. The third press, below, closes the
  // guide.
  Press("Guide next button");
  Press("Guide next button");
  EXPECT_EQ(guide.card(), 2);
  EXPECT_EQ(NextLabel(), "done") << "nothing follows the guide here";
  Press("Guide next button");
  EXPECT_FALSE(guide.gameObject().activeSelf());
  EXPECT_TRUE(Open(*popUps.comfort)) << "back to the settings";
}

TEST_F(ComfortAssemblyTest, WhatFollowsTheGuideRunsAfterItsEndOrSkipButNotAfterTheBackKey) {
  struct Case {
    const char* name;
    int nexts;     // "Next" presses before the last step
    bool skip;     // the last step is Skip, else Next (or the back key when nexts < 0)
    int expected;  // times `then` ran
  };
  const Case cases[] = {{"skip at once", 0, true, 1},
                        {"skip on the second card", 1, true, 1},
                        {"to the end", 2, false, 1},
                        {"back key", -1, false, 0}};
  FirstMatchGuide& guide = *popUps.guide;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One guide object serves all the cases, so the seen mark left by the previous case is removed
    // to make it due again.
    PlayerPrefs::DeleteKey(PreferenceKeys::kGuideSeen);
    ASSERT_TRUE(FirstMatchGuide::Due());
    int ran = 0;
    guide.Begin([&ran] { ++ran; });
    Seconds(0.4);
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kGuideSeen), 1) << "seen once shown";
    EXPECT_FALSE(FirstMatchGuide::Due());
    // With -1 this loop does not run at all, and the back key is pressed on the first card.
    for (int i = 0; i < c.nexts; ++i) Press("Guide next button");
    // After two presses the last card is showing. Its label is "play" because `Begin` was given
    // something to run; without that it is "done".
    if (c.nexts == 2) {
      EXPECT_EQ(NextLabel(), "play");
    }
    if (c.nexts < 0) {
      events.InjectKey(UiKey::Back);
      Seconds(0.1);
    } else {
      Press(c.skip ? MenuAutoplay::kGuideSkipButton : "Guide next button");
    }
    // Compares the exact count, so a follow-up that ran twice would fail as well as one that did
    // not run.
    EXPECT_EQ(ran, c.expected);
    EXPECT_FALSE(guide.gameObject().activeSelf());
  }
}

TEST_F(ComfortAssemblyTest, TheGuessingCardSpellsTheHouseInTheCurrentLanguage) {
  const struct {
    int position;
    std::vector<std::string> letters;
    std::string next;
  } cases[] = {{0, {"H", "O", "", "", ""}, "U"},
               {3, {"M", "A", "", "", "", ""}, "I"},  // French
               {1, {"C", "A", "", ""}, "S"}};
  for (const auto& c : cases) {
    texts->SetLanguage(c.position);
    popUps.guide->Begin();
    std::vector<std::string> shown;
    // A box the word does not need is switched off through the letter's parent. An active box with
    // empty text is a letter still to be guessed and must stay in the list.
    for (const auto& letter : popUps.guide->_letters)
      if (letter->gameObject().parent()->activeSelf()) shown.push_back(letter->text);
    EXPECT_EQ(shown, c.letters);
    EXPECT_EQ(popUps.guide->_nextKey->text, c.next);
    popUps.guide->Skip();
  }
}

TEST_F(ComfortAssemblyTest, TheOptionsTheSettingsAndTheGuideAsAPlayerSeesThem) {
  for (const char* language : {"EN", "FR"}) {
    texts->SetLanguage(
        LocalizationManager::LanguageToInt(LocalizationManager::StringToLanguage(language)));
    const std::string tag = std::string("_") + language + ".png";
    OpenComfort();
    // The settings are hidden only for the picture of the options beneath them.
    popUps.comfort->Hide();
    Shot("comfort_options" + tag);
    // Shown directly here instead of through the options entry, so the object is activated by hand
    // before `Show`.
    popUps.comfort->gameObject().SetActive(true);
    popUps.comfort->Show();
    PaceButton(PaceLevel::Relaxed).Press();
    Seconds(0.4);
    Shot("comfort_settings" + tag);
    popUps.comfort->Hide();
    popUps.options->Hide();
    // The empty function still counts as a follow-up, so the last card is pictured with its "play"
    // label, as a new player meets it.
    popUps.guide->Begin([] {});
    Seconds(0.4);
    // Each card is pictured before moving on. The third `Next` ends the guide, which is why it is
    // closed when the loop is over.
    for (int card = 1; card <= 3; ++card) {
      Shot("comfort_guide_" + std::to_string(card) + tag);
      popUps.guide->Next();
    }
    Seconds(0.1);
  }
  EXPECT_FALSE(popUps.guide->gameObject().activeSelf());
}

}  // namespace
