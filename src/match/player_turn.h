// PlayerTurn: a seat's counters for one match.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

class PlayerTurn {
 public:
  // Carried; never set or read.
  int32_t currentTurn = 0;
  // Wrong whole-word attempts of the local player this match.
  int32_t wrong = 0;
  // Found the word this turn; cleared for every seat when a turn ends.
  bool guessed = false;
  // Times each emoji was shown on the seat this match, indexed by emoji id. Its length is the
  // emoji table's at construction and stays so: an id at or past the end is the caller's error.
  std::vector<int32_t> emojiSent;
  // UTC; set when the seat is initialised, never read.
  std::chrono::system_clock::time_point lastHeartBeat{};

  // One zeroed counter per emoji of the current EmojiCollector (none when there is none).
  PlayerTurn();
};
