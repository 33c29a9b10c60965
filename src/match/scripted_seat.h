// ScriptedSeat: a stand-in opponent for the match scene until the real bots arrive. It replays a
// stored drawing of the word when it draws and finds the word after a while when it guesses, so
// a whole match can be played and looked at. It has no skill: raising it changes nothing.
#pragma once

#include "drawing/draw_data.h"
#include "match/bot_seat.h"
#include "match/player.h"

class ScriptedSeat : public Player, public BotSeat {
 public:
  float _timeBetweenStrokes = 0.6f;
  float _timeBetweenPoints = 0.04f;
  float _minGuessTime = 12;  // real seconds into the turn before it finds the word
  float _maxGuessTime = 40;

  void DrawMode() override;
  void GuessMode() override;
  void NoneMode() override;
  void WordCorrect() override;

  void IncreaseSkill(int) override {}
  Routine ForceCorrectHit() override;

 private:
  Routine Replay();
  Routine Guess();
  bool TurnActive() const;

  RoutineHandle _drawing;
  RoutineHandle _guessing;
};
