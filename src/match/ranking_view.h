// RankingView: what the match director asks of the final ranking screen (presentation layer).
#pragma once

#include <vector>

#include "platform/core/component.h"

class Player;

class RankingView : public Component {
 public:
  // The match is decided: books what the local player's place pays, at once. The seats sorted by
  // match score, highest first.
  virtual void BookPrize(const std::vector<Player*>& players) = 0;
  // The seats sorted by match score, highest first.
  virtual void SetPositions(const std::vector<Player*>& players) = 0;
  virtual void HideEndScreen() = 0;
};
