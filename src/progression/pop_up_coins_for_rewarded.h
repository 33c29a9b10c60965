// PopUpCoinsForRewarded: offers 25 coins for watching a rewarded ad. Nothing in the game opens it
// yet.
//
// The reward is booked even if the pop-up has gone by the time the ad pays out: the player has
// watched the ad.
#pragma once

#include "progression/pop_up_abstract.h"

class PopUpCoinsForRewarded : public PopUpAbstract {
 public:
  static constexpr int kReward = 25;

  void GetCoinsRewarded();
  // What the rewarded ad's reward runs.
  void RewardStep();
};
