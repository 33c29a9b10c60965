#include "app/menu_autoplay.h"

#include <cstdio>
#include <vector>

#include "app/scenes/scenes.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "progression/celebration_button.h"
#include "progression/coin_balance.h"
#include "progression/emoji_store_button.h"
#include "progression/frame_button.h"
#include "progression/preference_keys.h"
#include "progression/skin_button.h"
#include "progression/store_manager.h"

namespace {
constexpr const char* kStoreButton = "store";
constexpr const char* kFreeCoinsButton = "Free coins";
constexpr const char* kStoreTabs[] = {"avatars", "frames", "emojis", "celebrations"};

// Taps the middle of a visible button; false when there is none.
bool Tap(const char* name) {
  GameObject* button = GameObject::Find(name);
  EventSystem* events = EventSystem::current();
  if (!button || !events) return false;
  RectTransform* rect = button->GetComponent<RectTransform>();
  if (!rect) return false;
  events->InjectTap(rect->canvasRect().center());
  return true;
}

const char* KindOf(const StoreItemButton& card) {
  if (dynamic_cast<const SkinButton*>(&card)) return "avatar";
  if (dynamic_cast<const FrameButton*>(&card)) return "frame";
  if (dynamic_cast<const EmojiStoreButton*>(&card)) return "emoji pack";
  return "celebration";
}
}  // namespace

void MenuAutoplay::Start() { StartCoroutine(Run()); }

// Opens the store and buys, tab by tab, every item with a coin price the balance still covers;
// each avatar's unlock pop-up plays out before the next purchase.
Routine MenuAutoplay::Shop() {
  StoreManager* store = StoreManager::instance.get();
  if (!store || !Tap(kStoreButton)) {
    std::printf("Store: not there\n");
    co_return;
  }
  co_await WaitForSeconds(1.0f);
  if (PlayerPrefs::GetInt(PreferenceKeys::kFirstCoins) == 0 && Tap(kFreeCoinsButton)) {
    co_await WaitForSeconds(0.5f);
    std::printf("Store: took the first free coins; %d coins\n", CoinBalance::Get());
  }
  int bought = 0;
  for (const char* tab : kStoreTabs) {
    if (!Tap(tab)) continue;
    co_await WaitForSeconds(0.5f);
    std::vector<StoreItemButton*> cards;
    store->gameObject().GetComponentsInChildren(cards);
    for (StoreItemButton* card : cards) {
      const int price = card->Price();
      if (card->Owned() || !StoreItemButton::Shown(card->_buy) || price > CoinBalance::Get())
        continue;
      Button* face = card->GetComponent<Button>();
      if (!face) continue;
      face->Press();  // the card may lie below the list's fold; only an open tab's cards take it
      if (!card->Owned()) continue;
      ++bought;
      std::printf("Store: bought %s %d for %d coins; %d left\n", KindOf(*card), card->Id(), price,
                  CoinBalance::Get());
      co_await WaitForSeconds(dynamic_cast<SkinButton*>(card) ? 6.0f : 0.5f);
    }
  }
  if (bought == 0) std::printf("Store: nothing affordable with %d coins\n", CoinBalance::Get());
  std::fflush(stdout);
}

void MenuAutoplay::Report(const char* when) {
  std::printf("%s: coins %d, total score %d\n", when, CoinBalance::Get(),
              PlayerPrefs::GetInt(std::string(PreferenceKeys::_scorePoints), 0));
  std::fflush(stdout);
}

Routine MenuAutoplay::Run() {
  ++_visits;
  co_await WaitForSeconds(2.0f);  // the menu's opening fades, and the rate prompt opens
  if (Tap(kAcceptButton)) {
    std::printf("Menu: the data-use notice is shown; accepting it\n");
    co_await WaitForSeconds(1.5f);
  }
  if (Tap(kNotNowButton)) {
    std::printf("Menu: the rate prompt is shown; not now\n");
    co_await WaitForSeconds(1.5f);
  }
  if (_visits > 1 || scenes::FirstScene() == scenes::kGame) {
    Report("Menu after the match");
    co_await Shop();
    Report("Menu after the store");
    App::Get().Quit();
    co_return;
  }
  Report("Menu before the match");
  for (int tries = 0; tries < 5 && !Tap(kPlayButton); ++tries) co_await WaitForSeconds(1.0f);
  // The tap lands at the start of the next frame; a new player's guide opens then. Skipping it in
  // that frame starts the match on the frame Play alone would have.
  co_await NextFrame();
  if (GameObject* skip = GameObject::Find(kGuideSkipButton)) {
    if (Button* button = skip->GetComponent<Button>()) {
      std::printf("Menu: the first-match guide is shown; skipping it\n");
      std::fflush(stdout);
      button->Press();
    }
  }
  // Loading the match destroys this component and its routine; still here means nothing started.
  co_await WaitForSeconds(kPlayTimeout);
  std::fprintf(stderr, "drawguess: the robot pressed Play but no match started; stopping\n");
  App::Get().Quit(1);
}
