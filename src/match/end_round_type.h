// EndRoundType: how a turn went for the local player, as the end-of-turn screen shows it.
#pragma once

#include <cstdint>

enum class EndRoundType : int32_t {
  winDraw = 0,    // the local player drew and somebody found the word
  winGuess = 1,   // another seat drew and the local player found the word
  failGuess = 2,  // another seat drew, somebody found the word, the local player did not
  failDraw = 3,   // nobody found the word
};
