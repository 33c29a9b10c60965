// PlayerInputState: what a seat does in the current turn.
#pragma once

#include <cstdint>

enum class PlayerInputState : int32_t {
  draw = 0,   // the drawer of this turn
  guess = 1,  // guesses this turn
  none = 2,   // between turns
};
