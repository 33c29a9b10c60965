/*
 * Plays one preset for each stored state of the "Haptic" preference and looks for it in the log:
 * absent and 1 play, -1 and 0 stay silent.
 */
#include "services/haptics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"

namespace {

TEST(HapticsTest, VibratesOnlyWhenTheSwitchIsExactlyOne) {
  struct Case {
    std::optional<int> stored;
    bool vibrates;
  };
  for (const Case c : {Case{std::nullopt, true}, Case{1, true}, Case{-1, false}, Case{0, false}}) {
    PlayerPrefs::UseMemory();
    if (c.stored) PlayerPrefs::SetInt("Haptic", *c.stored);
    Log::ClearRecent();
    Haptics::Play(HapticPreset::SoftImpact);
    EXPECT_EQ(Log::Recent().find("Haptics: soft impact") != std::string::npos, c.vibrates)
        << (c.stored ? std::to_string(*c.stored) : "absent");
  }
  // The store is static and the last case left a 0 in it.
  PlayerPrefs::UseMemory();
}

}  // namespace
