// MatchData: the record of an online match. Carried for the lobby; no match fills it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

class MatchData {
 public:
  std::string ID;
  std::vector<std::string> playersID;
  std::chrono::system_clock::time_point CreationDate{};
  bool MatchClosed = false;
  std::string AppVersion;
};
