// CoinBalance: the player's coins, kept only in the preferences store, and the two notifications
// of its changes.
//
// Nothing holds the balance in memory: every read goes to the store and every change is written
// and flushed at once, so quitting at any moment keeps the last change. The quest manager exposes
// CoinsUpdated as QuestManager::OnCoinsUpdated and the menu raises CoinsIncreased as
// MenuManager::OnCoinsIncreased; both live here so that either side can reach them without the
// other. The balance is not clamped at 0: spenders check it before they spend.
#pragma once

#include "platform/core/event.h"

class CoinBalance {
 public:
  // The balance changed and is to be redrawn.
  static inline Event<> CoinsUpdated;
  // What the player can afford is to be evaluated again (raised on decreases too).
  static inline Event<> CoinsIncreased;

  static int Get();              // 0 on a fresh install
  static void Set(int balance);  // written and flushed
  static void Add(int amount);   // negative to spend; written and flushed

  // "Booked: coins C, total score S", written to the log after every flush that changes either:
  // the player's own record of where the coins went, and what the kill test checks the store by.
  static void LogBooked();
};
