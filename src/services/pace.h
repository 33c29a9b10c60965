// Pace: how fast the timings a player races against run, one setting for all of them.
//
// Relaxed gives every such timing half as long again, Lively three quarters of it; Normal leaves the
// game's own timings as they are. Stored in the preferences store as "relaxed", "normal" or
// "lively"; anything else reads as Normal.
#pragma once

#include <optional>
#include <string_view>

enum class PaceLevel { Relaxed, Normal, Lively };

class Pace {
 public:
  static constexpr std::string_view kKey = "Pace";

  static PaceLevel Current();
  static void Set(PaceLevel level);
  // 1.5, 1 or 0.75: multiply a duration the player races against by it.
  static float Scale() { return Scale(Current()); }
  static float Scale(PaceLevel level);
  // The stored and command-line name: "relaxed", "normal", "lively".
  static std::string_view Name(PaceLevel level);
  static std::optional<PaceLevel> FromName(std::string_view name);
  // The text code of the level's name: "paceRelaxed", "paceNormal", "paceLively".
  static std::string_view TextCode(PaceLevel level);
};
