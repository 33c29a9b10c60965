/*
 * Stores the level by name and turns it into a factor or a text code. Current reads the store on
 * each call, so Scale() follows a change made by Set at once.
 */
#include "services/pace.h"

#include <string>

#include "platform/storage/player_prefs.h"

PaceLevel Pace::Current() {
  // The default name covers a missing key, and value_or covers a stored name that matches no
  // level.
  return FromName(PlayerPrefs::GetString(kKey, Name(PaceLevel::Normal))).value_or(PaceLevel::Normal);
}

void Pace::Set(PaceLevel level) {
  PlayerPrefs::SetString(kKey, Name(level));
  PlayerPrefs::Save();
}

// A 10 second timing becomes 15 when Relaxed and 7.5 when Lively.
float Pace::Scale(PaceLevel level) {
  switch (level) {
    case PaceLevel::Relaxed: return 1.5f;
    case PaceLevel::Lively: return 0.75f;
    case PaceLevel::Normal: break;
  }
  return 1.0f;
}

std::string_view Pace::Name(PaceLevel level) {
  switch (level) {
    case PaceLevel::Relaxed: return "relaxed";
    case PaceLevel::Lively: return "lively";
    case PaceLevel::Normal: break;
  }
  return "normal";
}

std::optional<PaceLevel> Pace::FromName(std::string_view name) {
  // Comparing through Name keeps the spellings in one place.
  for (PaceLevel level : {PaceLevel::Relaxed, PaceLevel::Normal, PaceLevel::Lively}) {
    if (name == Name(level)) return level;
  }
  return std::nullopt;
}

std::string_view Pace::TextCode(PaceLevel level) {
  switch (level) {
    case PaceLevel::Relaxed: return "paceRelaxed";
    case PaceLevel::Lively: return "paceLively";
    case PaceLevel::Normal: break;
  }
  return "paceNormal";
}
