// EndRoundView: what the match director asks of the end-of-turn screen, which sits above the
// match in the presentation layer and implements this.
#pragma once

#include "match/end_round_type.h"
#include "platform/core/component.h"

class EndRoundView : public Component {
 public:
  // After the turn's points are on the seats, while every seat is still in its turn state.
  virtual void Show(EndRoundType endRoundType, bool playerLeft) = 0;
  virtual void Hide() = 0;
};
