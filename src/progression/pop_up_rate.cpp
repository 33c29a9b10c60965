/*
 * Checks the stored flag before showing; a missing key reads as 0, so the pop-up shows.
 */
#include "progression/pop_up_rate.h"

#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"

void PopUpRate::Show() {
  if (PlayerPrefs::GetInt(PreferenceKeys::kRated, 0) == 1) return;
  PopUpAbstract::Show();
}
