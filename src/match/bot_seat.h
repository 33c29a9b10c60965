// BotSeat: what the match director asks of a seat that is a bot, beside the Player operations.
// A seat is a bot exactly when it implements this.
#pragma once

#include "platform/core/routine.h"

class BotSeat {
 public:
  virtual ~BotSeat() = default;
  // Raises the skill by v, one point every 0.5 s.
  virtual void IncreaseSkill(int v) = 0;
  // Stops guessing, waits 2 to 5 s (real time) and finds the word, unless the turn has ended.
  // Run on the bot's own component, so it dies with the seat.
  virtual Routine ForceCorrectHit() = 0;
};
