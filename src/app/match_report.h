// MatchReport: a plain-text account of a match as it goes, for headless runs and their checkers.
//
//   Turn 1.2: Ana draws HOUSE
//     Bob found it at 22 s (+41)      whole seconds of the turn clock, and the points they gave
//     Ana drew +5                     the drawer's points for the turn
//     scores: Me 12, Ana 5, Bob 41    seat order
//   Ranking:
//     1. Bob 41
//   Prize: 30
//   Coins: 80                         the balance once the prize is stored
//
// It only watches the director (and the ranking for the prize), so it changes nothing in the match.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "match/game_manager.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class ResultManager;

class MatchReport : public Component {
 public:
  // Where the lines go; tests point it at a buffer.
  static inline std::ostream* sink = nullptr;  // nullptr: standard output

  Ref<GameManager> director;
  Ref<ResultManager> ranking;

  void LateUpdate() override;

 private:
  void Enter(GameManager::MatchState state);
  void ReportFinds();
  void ReportTurnEnd();
  void ReportRanking();
  void ReportPrize();
  void Line(const std::string& text);

  GameManager::MatchState _lastState = GameManager::MatchState::waiting;
  size_t _findsSeen = 0;
  bool _prizeCounting = false;
  bool _prizeReported = false;
};
