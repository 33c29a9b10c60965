// The store as the menu scene builds it: the badge on the store button, the four tabs of cards,
// a purchase through a card's press reaching the menu's avatar and the unlock pop-up, and the
// celebration previews. With DG_SCREENSHOT_DIR set, each step is rendered there to look at.
#include "app/scenes/store_assembly.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes/scenes.h"
#include "match/picture_sprites.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "progression/celebration_button.h"
#include "progression/coin_balance.h"
#include "progression/menu_manager.h"
#include "progression/pop_up_avatar_unlock.h"
#include "progression/preference_keys.h"
#include "progression/skin_button.h"
#include "progression/store_button_notification.h"
#include "progression/store_manager.h"
#include "progression/store_option.h"
#include "services/localization_manager.h"

namespace {

// Every test gets its own App and EventSystem, and follows the same path: OpenMenu builds the
// scene from stored preferences, OpenStore switches to the shop screen, and All gathers components
// from the live scene for checking.
class StoreAssemblyTest : public ::testing::Test {
 protected:
  // In-memory preferences and a fixed random seed are in place before any scene loads, so a run
  // neither depends on saved progress nor varies in its random choices.
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    Random::InitState(7);
    scenes::RegisterAll(app.scenes());
  }
  // Scenes are unloaded while audio is still up, since their objects may use it until they are
  // gone.
  void TearDown() override {
    app.scenes().UnloadAll();
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }

  // Language and coins are stored before LoadScene so that the menu is built with them already
  // set. A LocalizationManager that already exists, as on the second pass of a language loop, is
  // also switched directly.
  void OpenMenu(const char* lang, int coins) {
    PlayerPrefs::SetString(LocalizationManager::kLanguageKey, lang);
    PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
    PlayerPrefs::SetInt(PreferenceKeys::kSession, 5);  // no rate prompt over the pictures
    CoinBalance::Set(coins);
    if (auto* texts = LocalizationManager::Instance)
      texts->SetLanguage(
          LocalizationManager::LanguageToInt(LocalizationManager::StringToLanguage(lang)));
    app.scenes().LoadScene(scenes::kMenu);
    Seconds(2.5);  // past the badge's count
    language = lang;
  }
  void Seconds(double s) { app.RunSeconds(s, 1.0 / 60); }
  // Needs the menu scene loaded, because both calls go through MenuManager::instance. The second
  // that follows lets the screen change finish.
  void OpenStore() {
    MenuManager::instance->MainScreenShow(false);
    MenuManager::instance->SkinsScreenShow(true);
    Seconds(1);
  }
  // Passes one vector to every root in turn, so it relies on GetComponentsInChildren appending.
  // Hidden objects count too: the badge test reads the cards without opening the store. The
  // pointers are good only until the scene is unloaded.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> out;
    Scene& s = app.scenes().activeScene();
    for (size_t i = 0; i < s.rootCount(); ++i) s.root(i)->GetComponentsInChildren(out);
    return out;
  }
  // Callers use the result without a null check, so the code must name an existing child.
  static GameObject* StoreTab(const char* code) {
    return StoreManager::instance->_storeOptions->gameObject().FindChild(code);
  }
  // Does nothing when the directory is unset. Otherwise it advances the app by one frame, and
  // writes a name such as store_badge_EN.png.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("DG_SCREENSHOT_DIR");
    if (!dir) return;
    auto renderer = Renderer::CreateOffscreen(1080, 1920);
    ASSERT_TRUE(renderer);
    Renderer::SetActive(renderer.get());
    RenderPipeline pipeline;
    app.Run(1, 1.0 / 60);
    EXPECT_TRUE(pipeline.Screenshot(
        (std::filesystem::path(dir) / ("store_" + name + "_" + language + ".png")).string()));
    // Detached before the local renderer is destroyed. The check above is an EXPECT, so a failed
    // picture still reaches this line.
    Renderer::SetActive(nullptr);
  }

  App app;
  // Holds the address of app, so it must be declared after it: built later, destroyed first.
  EventSystem events{&app};
  std::string language;
};

TEST_F(StoreAssemblyTest, BadgeCountsTheAffordableItemsOfEveryTab) {
  OpenMenu("EN", 60);
  int affordable = 0;
  // Both ends are inclusive: a price of 60 counts, while 61, 0 and negative prices do not.
  for (StoreItemButton* b : All<StoreItemButton>())
    affordable += !b->Owned() && b->Price() >= 1 && b->Price() <= 60;
  ASSERT_GT(affordable, 3) << "the shipped catalogue has cheap items in several tabs";
  const std::vector<StoreButtonNotification*> badges = All<StoreButtonNotification>();
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_EQ(badges[0]->_activeRedDots, affordable);
  EXPECT_EQ(badges[0]->_canvasGroup->alpha, 1);
  EXPECT_EQ(badges[0]->_text->text, std::to_string(affordable));
  Shot("badge");
}

TEST_F(StoreAssemblyTest, CardsAreLargeAndMarkPricesAndOwnershipByShape) {
  for (const char* lang : {"EN", "IT"}) {
    SCOPED_TRACE(lang);
    OpenMenu(lang, 60);
    OpenStore();
    const std::vector<StoreItemButton*> buttons = All<StoreItemButton>();
    ASSERT_GT(buttons.size(), 40u);
    for (StoreItemButton* b : buttons) {
      const Rect card = RectTransform::Of(&b->gameObject())->canvasRect();
      EXPECT_GE(card.w, 250);
      // Inside what its list scrolls over, so the list can bring it into view.
      const Rect scrolled =
          b->gameObject().GetComponentInParent<ScrollRect>()->content->canvasRect();
      // Half a unit absorbs rounding: against an edge at 100, a card at 99.6 passes and one at
      // 99.4 fails.
      EXPECT_GE(card.y + 0.5f, scrolled.y) << b->gameObject().name();
      if (StoreItemButton::Shown(b->_buy)) {
        EXPECT_EQ(b->_price->text, std::to_string(b->Price()));
        EXPECT_GE(b->_price->fontSize, 80);
        EXPECT_NE(b->_buy->GetComponentInChildren<Image>(), nullptr) << "a coin beside the price";
      }
      if (b->Owned()) {
        // Chosen, owned or to choose: a plate with a word (and a tick and border when chosen).
        const bool chosen = StoreItemButton::Shown(b->_selected);
        EXPECT_TRUE(chosen || StoreItemButton::Shown(b->_select)) << b->gameObject().name();
        if (chosen) {
          EXPECT_NE(b->_selected->FindChild("Border"), nullptr);
        }
      }
      // A negative price marks an item got by watching, so the sign shows exactly when such an
      // item is not yet owned.
      EXPECT_EQ(StoreItemButton::Shown(b->_watch), !b->Owned() && b->Price() < 0);
    }
    Shot("avatars");
    // The avatars tab is the one pictured first, so only the other three are pressed, and each
    // must leave it closed.
    for (const char* tab : {"frames", "emojis", "celebrations"}) {
      StoreTab(tab)->GetComponent<Button>()->Press();
      Seconds(0.2);
      EXPECT_TRUE(StoreTab(tab)->GetComponent<StoreOption>()->open());
      EXPECT_FALSE(StoreTab("avatars")->GetComponent<StoreOption>()->open());
      Shot(tab);
    }
    const std::vector<CelebrationButton*> celebrations = All<CelebrationButton>();
    ASSERT_GE(celebrations.size(), 2u);
    for (CelebrationButton* c : celebrations) {
      Button* preview = c->gameObject().FindChild("Preview")->GetComponent<Button>();
      ASSERT_NE(preview, nullptr);
      // Counted anew for each card, because no time passes between presses and earlier previews
      // are still playing.
      const size_t before = All<ParticleSystem>().size();
      preview->Press();
      EXPECT_EQ(All<ParticleSystem>().size(), before + 1) << "the preview plays the celebration";
    }
    Seconds(0.8);
    Shot("preview");
    Seconds(4);
    EXPECT_TRUE(All<ParticleSystem>().empty()) << "the previews end";
    // The next language must build its scene afresh; the pointers gathered above are not used
    // after this.
    app.scenes().UnloadAll();
  }
}

TEST_F(StoreAssemblyTest, BuyingAnAvatarByItsCardReachesTheMenuAndTheUnlockPopUp) {
  for (const char* lang : {"EN", "IT"}) {
    SCOPED_TRACE(lang);
    // Starts each language from fresh preferences, so the avatar bought in the first pass is not
    // already owned in the second.
    PlayerPrefs::UseMemory();
    OpenMenu(lang, 200);
    OpenStore();
    SkinButton* pick = nullptr;
    // Takes the first unowned avatar that 200 coins can buy, so the test depends on no particular
    // catalogue entry.
    for (SkinButton* b : All<SkinButton>())
      if (!b->Owned() && b->Price() > 0 && b->Price() <= 200 && !b->_skin._differentLockedIcon) {
        pick = b;
        break;
      }
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(StoreItemButton::Shown(pick->_redDot));
    Shot("red_dot");
    // Read before the press, then used to work out the balance: a price of 50 would leave 150.
    const int price = pick->Price();
    pick->gameObject().GetComponent<Button>()->Press();
    // No frame runs between the press and these checks, so the payment, the stored selection, the
    // menu picture and the pop-up must all happen within the press itself.
    EXPECT_EQ(CoinBalance::Get(), 200 - price);
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_selectedSkinKey), pick->_skin._id);
    EXPECT_EQ(MenuManager::instance->_Avatar->sprite, PictureSprites::Of(pick->_skin._skin));
    ASSERT_NE(PopUpAvatarUnlock::instance, nullptr);
    EXPECT_TRUE(PopUpAvatarUnlock::instance->gameObject().activeInHierarchy());
    Seconds(2.4);  // past the climax: the avatar shows
    Shot("unlock");
    Seconds(4);
    // By now over six seconds have passed and the pop-up has closed itself. It is hidden rather
    // than destroyed, as its instance is still used here.
    EXPECT_FALSE(PopUpAvatarUnlock::instance->gameObject().activeInHierarchy());
    EXPECT_EQ(pick->_actualIcon->color.r, 1) << "the card shows the avatar in colour";
    app.scenes().UnloadAll();
  }
}

}  // namespace
