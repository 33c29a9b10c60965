/*
 * Reads and writes the coin balance straight through the preferences store. Neither Set nor Add
 * raises the events; callers do that.
 */
#include "progression/coin_balance.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"

int CoinBalance::Get() { return PlayerPrefs::GetInt(PreferenceKeys::_coinsKey, 0); }

void CoinBalance::Set(int balance) {
  PlayerPrefs::SetInt(PreferenceKeys::_coinsKey, balance);
  PlayerPrefs::Save();
  LogBooked();
}

// Saturates at the int limits, so a large reward cannot wrap into a negative balance.
void CoinBalance::Add(int amount) { Set(SaturatingAdd(Get(), amount)); }

void CoinBalance::LogBooked() {
  Log::Info("Booked: coins " + std::to_string(Get()) + ", total score " +
            std::to_string(PlayerPrefs::GetInt(PreferenceKeys::_scorePoints, 0)));
}
