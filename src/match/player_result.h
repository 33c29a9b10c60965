// PlayerResult: the role in which points are added to a seat; picks the colour of its score frame.
#pragma once

#include <cstdint>

enum class PlayerResult : int32_t {
  guesser = 0,
  drawer = 1,
  none = 2,
};
