/*
 * Drives the main menu through whole openings, from the scene load to the fading cover, and
 * through the actions a player takes there. Each opening builds a small menu again and stores
 * pointers to its parts in the fixture, while the preferences live on until the test ends, so
 * later openings see what earlier ones stored. Time advances in fixed steps of a sixtieth of a
 * second, and the tests look just before and just after the moment when something should change.
 * Screen changes share one pattern: the cover closes, the screens swap behind it, and it opens
 * again.
 */
#include "progression/menu_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/picture_sprites.h"
#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/constants.h"
#include "progression/pop_up_rate.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "progression/skin_manager.h"
#include "services/firebase_auth_manager.h"

namespace {

constexpr double kStep = 1.0 / 60;

// The menu's screens, labels and rate prompt, registered as the scene "Menu" so that each load
// is a fresh opening, as on every return from a match.
class MenuManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    app.scenes().Register("Menu", [this](Scene&) { Build(); });
    // The match scene just counts its loads, so a test can tell when the menu has started one.
    app.scenes().Register("Game", [this](Scene&) { ++matches; });
  }
  void TearDown() override { PlayerPrefs::UseMemory(); }

  static CanvasGroup& Screen(const char* name, GameObject* parent) {
    return RectTransform::Create(name, parent).gameObject().AddComponent<CanvasGroup>();
  }
  // Runs inside the scene load and points the fixture's members at the new objects, so a pointer
  // or reference copied from an earlier opening must not be used after the next one.
  void Build() {
    GameObject* root = GameObject::Create("Menu");
    menu = &root->AddComponent<MenuManager>();
    menu->_mainScreen = main = &Screen("Main", root);
    menu->_GDPRScreen = notice = &Screen("Notice", root);
    notice->SetVisible(false);  // as the scene makes it: shown by the opening when needed
    menu->_fadeScreen = cover = &Screen("Cover", root);
    menu->_coinsValue = coins =
        &RectTransform::Create("Coins", root).gameObject().AddComponent<Text>();
    menu->_scoreText = score =
        &RectTransform::Create("Score", root).gameObject().AddComponent<Text>();
    RectTransform& field = RectTransform::Create("Name", root);
    menu->_userName = name = &field.gameObject().AddComponent<InputField>();
    name->textComponent =
        &RectTransform::Create("Text", &field.gameObject()).gameObject().AddComponent<Text>();
    menu->_Avatar = avatar =
        &RectTransform::Create("Avatar", root).gameObject().AddComponent<Image>();

    auto& popUps = root->AddComponent<PopUpsManager>();
    CanvasGroup& rateGroup = Screen("Rate", root);
    rate = &rateGroup.gameObject().AddComponent<PopUpRate>();
    rate->canvasGroup = &rateGroup;
    // Starts inactive, so an active prompt later means that the menu has asked for it.
    rateGroup.gameObject().SetActive(false);
    popUps._PopUpRate = rate;
    // Both switches are read while the scene is built, so a test has to set them before Open().
    if (withSkins) {
      auto& skins = GameObject::Create("Skins")->AddComponent<SkinManager>();
      skins._skinsResource.clear();
      skins._namesResource.clear();
      for (const char* picture : {"\xF0\x9F\x90\xB1", "\xF0\x9F\x90\xB6", "\xF0\x9F\xA6\x8A"}) {
        Skin skin;
        // The size is read before the push, so the three avatars get the ids 0, 1 and 2, equal to
        // their positions.
        skin._id = static_cast<int32_t>(skins._skins.size());
        skin._skin = picture;
        skins._skins.push_back(skin);
      }
    }
    if (withProfile) root->AddComponent<FirebaseAuthManager>();
  }
  // Loaded at the end of one frame, started in the next.
  void Open() {
    app.scenes().LoadScene("Menu");
    app.Run(2, kStep);
  }
  void Seconds(double s) { app.RunSeconds(s, kStep); }

  App app;
  // Declared after app because it is built from app's address; members are destroyed in reverse
  // order, so it also goes first.
  EventSystem events{&app};
  bool withSkins = false, withProfile = false;
  int matches = 0;
  MenuManager* menu = nullptr;
  CanvasGroup *main = nullptr, *notice = nullptr, *cover = nullptr;
  Text *coins = nullptr, *score = nullptr;
  InputField* name = nullptr;
  Image* avatar = nullptr;
  PopUpRate* rate = nullptr;
};

TEST_F(MenuManagerTest, StarterItemsAreWrittenAtEveryOpening) {
  const std::vector<std::pair<std::string_view, int>> starters = {
      {PreferenceKeys::_unlockedSkinKey, 0},        {PreferenceKeys::_unlockedFrameKey, 0},
      {PreferenceKeys::_unlockedCelebrationKey, 0}, {PreferenceKeys::_unlockedEmojiKey, 0},
      {PreferenceKeys::_unlockedEmojiKey, 4},       {PreferenceKeys::_unlockedEmojiKey, 21}};
  for (int opening = 0; opening < 2; ++opening) {
    // The keys are set back to 0 before each opening. Without that, the second round would pass on
    // values left by the first and not show that the items are written again.
    for (const auto& [prefix, id] : starters)
      PlayerPrefs::SetInt(PreferenceKeys::ItemKey(prefix, id), 0);
    Open();
    for (const auto& [prefix, id] : starters)
      EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::ItemKey(prefix, id)), 1) << prefix << id;
    // Emoji 5 is not a starter item and must stay locked.
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::ItemKey(PreferenceKeys::_unlockedEmojiKey, 5)),
              0);
    EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  }
  EXPECT_FALSE(events.multiTouchEnabled) << "one finger from the menu on";
}

TEST_F(MenuManagerTest, RatePromptIsAskedForAtTheSecondOpeningOnly) {
  std::vector<bool> asked;
  for (int opening = 1; opening <= 4; ++opening) {
    Open();
    // 0.4 s and then 0.2 s more put the two looks on either side of the half second after which
    // the prompt may appear.
    Seconds(0.4);
    EXPECT_FALSE(rate->gameObject().activeSelf()) << "not before half a second";
    Seconds(0.2);
    asked.push_back(rate->gameObject().activeSelf());
    // The session count is kept in the preferences and goes up by one per opening; the prompt
    // belongs to the count of 2, so openings 3 and 4 must not ask again.
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kSession), opening);
  }
  EXPECT_EQ(asked, (std::vector<bool>{false, true, false, false}));
}

TEST_F(MenuManagerTest, OpeningShowsTheMainScreenOnceTheNoticeIsDone) {
  // With the notice marked as already shown, the opening goes straight to the main screen.
  PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
  PlayerPrefs::SetInt(PreferenceKeys::_scorePoints, 340);
  CoinBalance::Set(75);
  Open();
  EXPECT_EQ(coins->text, "75");
  EXPECT_EQ(score->text, "340");
  EXPECT_TRUE(cover->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(cover->alpha, 1);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(cover->alpha, 1) << "the cover waits half a second";
  // 0.85 s after Open() the cover has waited, faded and switched itself off; until then it lies
  // over the main screen.
  Seconds(0.35);
  EXPECT_FALSE(cover->gameObject().activeSelf());
  EXPECT_FALSE(cover->blocksRaycasts);
  EXPECT_FLOAT_EQ(main->alpha, 1);
  EXPECT_TRUE(main->interactable && main->blocksRaycasts);
  EXPECT_FLOAT_EQ(notice->alpha, 0);
}

TEST_F(MenuManagerTest, FirstLaunchShowsTheNoticeAndAcceptingGivesExactlyFiftyCoins) {
  // A balance other than 0 tells setting from adding: adding the 50 coins would give 57.
  CoinBalance::Set(7);
  Open();
  Seconds(1);
  EXPECT_FLOAT_EQ(notice->alpha, 1);
  EXPECT_TRUE(notice->interactable);
  EXPECT_FLOAT_EQ(main->alpha, 0);
  EXPECT_FALSE(main->interactable || main->blocksRaycasts);

  menu->AcceptGDPR();
  EXPECT_EQ(CoinBalance::Get(), MenuManager::kStartingCoins) << "set, not added";
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kGdprShown), 1);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(coins->text, "50");
  // The change takes two delays. During the first the cover closes, and at its end the notice goes
  // and the main screen appears; during the second the cover opens. The extra 0.05 s is three
  // frames of margin.
  Seconds(Constants::MENU_DELAY + 0.05);
  EXPECT_FALSE(notice->gameObject().activeSelf()) << "gone once the cover is up";
  EXPECT_FLOAT_EQ(main->alpha, 1);
  Seconds(Constants::MENU_DELAY + 0.05);
  EXPECT_FALSE(cover->gameObject().activeSelf());
}

TEST_F(MenuManagerTest, SpendingStoresAtOnceAndCountsTheLabelDownOverOneAndAHalfSeconds) {
  PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
  CoinBalance::Set(30);
  Open();
  Seconds(1);
  int raised = 0;
  // The event is raised once per SpendCoins call, although the coins go down.
  Subscription s = MenuManager::OnCoinsIncreased.Subscribe([&raised] { ++raised; });
  menu->SpendCoins(10);
  EXPECT_EQ(CoinBalance::Get(), 20);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges()) << "quitting during the count keeps it";
  EXPECT_EQ(raised, 1);
  // The label already reads 29 when SpendCoins returns, so the first of the ten steps happens
  // within the call.
  std::vector<std::string> shown{coins->text};
  for (int frame = 0; frame < 120; ++frame) {
    app.Step(kStep);
    // Only changes are recorded, so the list proves that the label passes through every number
    // once, in order.
    if (shown.back() != coins->text) shown.push_back(coins->text);
    // Frame 75 is the 76th step, 1.27 s in. Ten coins over 1.5 s make 0.15 s each, so eight more
    // steps have followed the 29, which gives 21.
    if (frame == 75) {
      EXPECT_EQ(coins->text, "21") << "1.27 s in: each step holds 0.15 s";
    }
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"29", "28", "27", "26", "25", "24", "23", "22", "21", "20"}));

  // Spending nothing leaves label and balance alone, yet the event is still raised.
  menu->SpendCoins(0);
  Seconds(2);
  EXPECT_EQ(coins->text, "20");
  EXPECT_EQ(CoinBalance::Get(), 20);
  EXPECT_EQ(raised, 2);
}

TEST_F(MenuManagerTest, AvatarFollowsTheStoredChoiceWithAvatarZeroByDefault) {
  withSkins = true;
  const auto first = PictureSprites::Of("\xF0\x9F\x90\xB1");
  const auto third = PictureSprites::Of("\xF0\x9F\xA6\x8A");
  // Without these checks a picture that failed to load would compare equal to an empty avatar, and
  // the test would pass for the wrong reason.
  ASSERT_NE(first, nullptr);
  ASSERT_NE(third, nullptr);
  Open();
  EXPECT_EQ(avatar->sprite, first);
  PlayerPrefs::SetInt(PreferenceKeys::_selectedSkinKey, 2);
  // The stored choice is picked up at an opening, so the menu is loaded again after the change.
  Open();
  EXPECT_EQ(avatar->sprite, third);
  EXPECT_TRUE(avatar->enabled());
  menu->SetAvatarSkin(nullptr);
  EXPECT_FALSE(avatar->enabled()) << "no picture: nothing, not a plain square";
}

TEST_F(MenuManagerTest, TheTypedNameIsStoredAndShownAsTyped) {
  withProfile = true;
  Open();
  const std::string typed = "<b>Ann</b>&<i>Bo";  // the 16 characters a name may have
  // One call has to reach four places: the name preference, the profile in memory, the stored
  // player record and the field on the card.
  menu->SelectName(typed);
  EXPECT_EQ(PlayerPrefs::GetString(PreferenceKeys::_userName), typed);
  EXPECT_EQ(FirebaseAuthManager::Instance->CurrentUser()->name, typed);
  // Only a piece of the name is searched for, so the check does not depend on how the record
  // writes the markup characters.
  EXPECT_NE(PlayerPrefs::GetString(PreferenceKeys::kCurrentPlayer).find("Ann"), std::string::npos);
  EXPECT_EQ(name->text(), typed) << "the card shows it at once";
  menu->RefreshUserData();
  EXPECT_EQ(name->text(), typed);
  // With rich text on, the label would take <b> and <i> as formatting and hide them.
  EXPECT_FALSE(name->textComponent->richText);
  EXPECT_EQ(name->textComponent->text, typed);
}

TEST_F(MenuManagerTest, PlayStoresTheBalanceAndLoadsTheMatchBehindTheCover) {
  PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
  CoinBalance::Set(42);
  Open();
  Seconds(1);
  menu->FindMatch();
  // The balance at departure is stored under a key of its own as soon as the match is asked for,
  // not when the scene loads.
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_coinsMenuKey), 42);
  // The two waits end 0.05 s before and 0.05 s after the delay, which pins the load to the moment
  // the cover is closed.
  Seconds(Constants::MENU_DELAY - 0.05);
  EXPECT_EQ(matches, 0);
  EXPECT_TRUE(cover->gameObject().activeSelf() && cover->blocksRaycasts);
  Seconds(0.1);
  EXPECT_EQ(matches, 1);
}

TEST_F(MenuManagerTest, ScreenChangesSwapBehindTheCover) {
  PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
  Open();
  Seconds(1);
  // Added to a menu that is already running; Build() leaves _questScreen unset, so the other tests
  // run without this screen.
  CanvasGroup& quests = Screen("Quests", &menu->gameObject());
  quests.gameObject().SetActive(false);
  menu->_questScreen = &quests;
  // Both calls fall in the same frame and share one closing of the cover: after one delay both
  // screens have changed, after two the cover is gone.
  menu->MainScreenShow(false);
  menu->QuestScreenShow(true);
  EXPECT_FALSE(main->interactable) << "the old screen stops taking touches at once";
  Seconds(Constants::MENU_DELAY + 0.05);
  EXPECT_FALSE(main->gameObject().activeSelf());
  EXPECT_TRUE(quests.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(quests.alpha, 1);
  EXPECT_TRUE(cover->gameObject().activeSelf());
  Seconds(Constants::MENU_DELAY + 0.05);
  EXPECT_FALSE(cover->gameObject().activeSelf());
}

}  // namespace
