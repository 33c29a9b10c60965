// PlayerName: what a player's name may hold, wherever it comes from (typed, stored, a profile file).
#pragma once

#include <string>
#include <string_view>

class PlayerName {
 public:
  // Characters: a name fits a seat's row.
  static constexpr int kLimit = 16;

  // The printable characters of `name`, at most kLimit of them (see Utf8::Printable).
  static std::string Clean(std::string_view name);
};
