// EndRoundView: what the match director asks of the end-of-turn screen, which sits above the
// match in the presentation layer and implements this.
#pragma once

#include "match/end_round_type.h"
#include "platform/core/component.h"

class EndRoundView : public Component {
 public:
  // The director keeps the screen up this long after Show (real time, at the match's pace) before
  // it hides it.
  static constexpr float kShownTime = 6;
  // What the screen shows last stays at least this long before it hides.
  static constexpr float kReadableTime = 1.5f;

  // After the turn's points are on the seats, while every seat is still in its turn state.
  virtual void Show(EndRoundType endRoundType, bool playerLeft) = 0;
  virtual void Hide() = 0;
  // While true (a player watching the turn again), the director keeps the screen up.
  virtual bool HoldsTurn() const { return false; }
};
