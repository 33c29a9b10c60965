/*
 * Asks for a rewarded ad and passes along the reward: RewardStep, which books the coins and
 * closes, while the pop-up lives, or BookReward alone afterwards.
 */
#include "progression/pop_up_coins_for_rewarded.h"

#include "platform/core/game_object.h"
#include "progression/coin_balance.h"
#include "progression/menu_manager.h"
#include "progression/pop_up_ads.h"

namespace {
// Needs no pop-up. The coins are added before the menu and the listeners are told, so they read
// the new balance.
void BookReward() {
  CoinBalance::Add(PopUpCoinsForRewarded::kReward);
  if (MenuManager* menu = MenuManager::instance.get()) menu->UpdateCoins();
  if (CoinBalance::CoinsUpdated.HasListeners()) CoinBalance::CoinsUpdated.Raise();
}
}  // namespace

void PopUpCoinsForRewarded::GetCoinsRewarded() {
  Ref<PopUpCoinsForRewarded> self(this);
  PopUpAds::ShowRewarded([self] {
    if (PopUpCoinsForRewarded* p = self.get())
      p->RewardStep();
    else
      BookReward();
  });
}

void PopUpCoinsForRewarded::RewardStep() {
  BookReward();
  Hide();
}
