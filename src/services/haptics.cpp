/*
 * Reads the stored switch on each call, so a changed setting counts from the next vibration.
 */
#include "services/haptics.h"

#include "platform/storage/player_prefs.h"

void Haptics::Play(HapticPreset preset) {
  if (PlayerPrefs::GetInt(kHapticKey, 1) == 1) HapticsService::Play(preset);
}
