// PlayerData: the record a seat carries through one match, made new each time the seat is set up.
#pragma once

#include <memory>

#include "drawing/draw_data.h"
#include "match/player_turn.h"
#include "match/user.h"

class PlayerData {
 public:
  // Shared with whoever made the profile: the profile keeper for the local player, the seat list
  // for bots. Starts as a fresh default profile, which the seat replaces at once.
  std::shared_ptr<::User> User = std::make_shared<::User>();
  // The drawing of the current turn; replaced by an empty one when a turn ends.
  ::DrawData DrawData;
  ::PlayerTurn PlayerTurn;
};
