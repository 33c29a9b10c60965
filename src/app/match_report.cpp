#include "app/match_report.h"

#include <iostream>

#include "match/player.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "presentation/prize_screen.h"
#include "presentation/result_manager.h"
#include "presentation/result_position.h"
#include "progression/coin_balance.h"
#include "words/word_manager.h"

using MatchState = GameManager::MatchState;

void MatchReport::LateUpdate() {
  const GameManager* d = director.get();
  if (!d) return;
  const MatchState state = d->state();
  // The last find ends the turn in the same frame, so finds are read once more as the turn ends;
  // later the director puts the drawer of an unfound word among the finders for its screen.
  const bool turnEnding = state == MatchState::endOfTurn && _lastState == MatchState::drawingPhase;
  if (state == MatchState::drawingPhase || turnEnding) ReportFinds();
  if (state != _lastState) Enter(state);
  _lastState = state;
  if (state == MatchState::ranking) ReportPrize();
}

void MatchReport::Enter(MatchState state) {
  if (state == MatchState::drawingPhase) {
    const GameManager& d = *director;
    const size_t turn = static_cast<size_t>(d._actualTurn);
    const Player* drawer = turn < d._actualPlayers.size() ? d._actualPlayers[turn] : nullptr;
    const WordManager* words = d._wordManager.get();
    _findsSeen = 0;
    Line("Turn " + std::to_string(d._actualRound + 1) + "." + std::to_string(d._actualTurn + 1) +
         ": " + (drawer ? drawer->GetName() : "?") + " draws " +
         (words ? words->CurrentWord() : "?"));
  }
  if (state == MatchState::endOfTurn) ReportTurnEnd();
  if (state == MatchState::ranking) ReportRanking();
}

// Entry 1 of the finders is the drawer, put there with the first find; the others are finders in
// the order they found the word. The clock is read here, in the frame of the find.
void MatchReport::ReportFinds() {
  const GameManager& d = *director;
  for (; _findsSeen < d._winners.size(); ++_findsSeen) {
    if (_findsSeen == 1) continue;
    const Player* finder = d._winners[_findsSeen];
    const int points = _findsSeen < d._winnerScores.size() ? d._winnerScores[_findsSeen] : 0;
    Line("  " + finder->GetName() + " found it at " + std::to_string(d._lastTime) + " s (+" +
         std::to_string(points) + ")");
  }
}

void MatchReport::ReportTurnEnd() {
  const GameManager& d = *director;
  const size_t turn = static_cast<size_t>(d._actualTurn);
  if (turn < d._actualPlayers.size()) {
    const Player* drawer = d._actualPlayers[turn];
    const int points = d._winners.empty() ? 0 : drawer->currentTurnPoints;
    Line("  " + drawer->GetName() + " drew +" + std::to_string(points));
  }
  std::string scores = "  scores:";
  for (size_t i = 0; i < d._actualPlayers.size(); ++i) {
    const Player* p = d._actualPlayers[i];
    scores += (i ? ", " : " ") + p->GetName() + " " + std::to_string(p->_score);
  }
  Line(scores);
}

// By the ranking the director has sorted its seats, best first.
void MatchReport::ReportRanking() {
  Line("Ranking:");
  const GameManager& d = *director;
  for (size_t i = 0; i < d._actualPlayers.size(); ++i) {
    const Player* p = d._actualPlayers[i];
    Line("  " + std::to_string(i + 1) + ". " + p->GetName() + " " + std::to_string(p->_score));
  }
}

// The prize is known once the ranking enables its continue button; a prize above 0 is reported
// once the prize pop-up has counted it in (it is in the balance from the match's decision on).
void MatchReport::ReportPrize() {
  const ResultManager* r = ranking.get();
  const Button* next = r ? r->_continueButton.get() : nullptr;
  if (_prizeReported || !next || !next->IsInteractable()) return;
  int prize = 0;
  for (const Ref<ResultPosition>& place : r->_resultPositions)
    if (const ResultPosition* p = place.get(); p && p->GetPrize() > 0) prize = p->GetPrize();
  const PrizeScreen* screen = PrizeScreen::instance.get();
  const bool counting = screen && screen->busy();
  _prizeCounting = _prizeCounting || counting;
  if (prize > 0 && (!_prizeCounting || counting)) return;
  _prizeReported = true;
  Line("Prize: " + std::to_string(prize));
  Line("Coins: " + std::to_string(CoinBalance::Get()));
}

void MatchReport::Line(const std::string& text) {
  std::ostream& out = sink ? *sink : std::cout;
  out << text << '\n';
  out.flush();
}
