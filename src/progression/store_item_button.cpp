/*
 * Settles what a store card shows and runs the two ways of gaining its item. Load takes ownership
 * from the preferences, lets the profile overrule it, and caches the result in `unlocked`, which
 * the red-dot check relies on. Buy and GetByAd both book through the derived class's Kind and only
 * then call its Unlocked step. While enabled, a card rechecks its dot at each CoinsIncreased.
 */
#include "progression/store_item_button.h"

#include <algorithm>
#include <utility>

#include "ads/ads_central.h"
#include "match/user.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "progression/coin_balance.h"
#include "progression/menu_manager.h"
#include "progression/preference_keys.h"
#include "services/audio_manager.h"
#include "services/firebase_auth_manager.h"

int StoreItemButton::Booking::Book(bool spend) const {
  // Read before anything is written: with 100 coins and a price of 30, 70 is stored and 100
  // returned, so the caller can count down from it. The balance is not checked here; Buy does
  // that.
  const int before = CoinBalance::Get();
  PlayerPrefs::SetInt(PreferenceKeys::ItemKey(prefix, id), 1);
  if (!selectedKey.empty()) PlayerPrefs::SetInt(selectedKey, id);
  if (FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get()) {
    User& user = *keeper->CurrentUser();
    std::vector<int32_t>& list = user.*owned;
    // Booking an item twice leaves a single entry in the list.
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    if (chosen) user.*chosen = id;
    keeper->SaveUser();
  }
  if (spend) PlayerPrefs::SetInt(PreferenceKeys::_coinsKey, before - price);
  PlayerPrefs::Save();
  if (spend) CoinBalance::LogBooked();
  return before;
}

bool StoreItemButton::Shown(const Ref<GameObject>& marker) {
  return marker && marker->activeSelf();
}

void StoreItemButton::SetShown(const Ref<GameObject>& marker, bool shown) {
  if (GameObject* o = marker.get()) o->SetActive(shown);
}

User* StoreItemButton::Profile() {
  FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get();
  return keeper ? keeper->CurrentUser().get() : nullptr;
}

void StoreItemButton::OnEnable() {
  _coinsIncreased = CoinBalance::CoinsIncreased.Subscribe([this] { CheckNewContent(); });
}

// The handler holds a plain `this`, so it must not outlive the card's enabled time.
void StoreItemButton::OnDisable() { _coinsIncreased.Unsubscribe(); }

void StoreItemButton::CheckNewContent() {
  if (Owned() || !_redDot) return;
  const int price = Price();
  // At a price of 50, a balance of 49 shows no dot and 50 does. Free items and ad items (negative
  // price) get none.
  SetShown(_redDot, price >= 1 && CoinBalance::Get() >= price);
}

bool StoreItemButton::Load() {
  const Booking kind = Kind();
  const std::string key = PreferenceKeys::ItemKey(kind.prefix, kind.id);
  unlocked = PlayerPrefs::GetInt(key, 0) == 1 ? 1 : 0;
  // The default is -1 because 0 is a valid id and would mark that item as chosen.
  int chosen = kind.selectedKey.empty() ? -1 : PlayerPrefs::GetInt(kind.selectedKey, -1);
  if (const User* user = Profile()) {
    const std::vector<int32_t>& list = user->*kind.owned;
    unlocked = std::find(list.begin(), list.end(), kind.id) != list.end() ? 1 : 0;
    PlayerPrefs::SetInt(key, unlocked);  // the profile decides; flushed with the next change
    if (kind.chosen) chosen = user->*kind.chosen;
  }
  // All markers go off first, so a reload cannot leave one from the earlier state.
  for (const Ref<GameObject>* marker : {&_select, &_selected, &_buy, &_watch, &_redDot})
    SetShown(*marker, false);
  if (Owned()) {
    // A kind without a chosen item shows _selected as soon as it is owned, yet Load still returns
    // false for it.
    const bool isChosen = kind.selectedKey.empty() || chosen == kind.id;
    SetShown(isChosen ? _selected : _select, true);
    return kind.chosen && chosen == kind.id;
  }
  if (Price() >= 0) {
    SetShown(_buy, true);
    if (Text* label = _price.get()) label->SetText(std::to_string(Price()));
  } else {
    SetShown(_watch, true);
  }
  return false;
}

void StoreItemButton::ShowUnlocked() {
  unlocked = 1;
  SetShown(_watch, false);
  SetShown(_buy, false);
  SetShown(_selected, true);
  SetShown(_select, false);
  SetShown(_redDot, false);
}

bool StoreItemButton::Buy() {
  const int price = Price();
  if (CoinBalance::Get() < price) return false;
  const int before = Kind().Book(true);
  Unlocked();
  if (MenuManager* menu = MenuManager::instance.get()) {
    // The balance is already reduced in storage; the menu only animates from the old value.
    // Without a menu, the event makes the cards and balance label refresh.
    menu->CountCoinsDown(before, price);
  } else if (CoinBalance::CoinsIncreased.HasListeners()) {
    CoinBalance::CoinsIncreased.Raise();
  }
  return true;
}

void StoreItemButton::GetByAd() {
  AdsCentral* ads = AdsCentral::instance.get();
  if (!ads) {
    Log::Info("Store: no ads service, so no rewarded ad");
    return;
  }
  Ref<StoreItemButton> self(this);
  // Taken now, because the reward may arrive after the card is gone and Kind needs a live card.
  const Booking kind = Kind();
  ads->ShowRewarded([self, kind] {
    kind.Book(false);
    if (StoreItemButton* button = self.get()) button->Unlocked();
  });
}

void StoreItemButton::PlayUnlockSound() {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::pista);
}
