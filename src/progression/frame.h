// Frame: an avatar frame of the store. Ids run from 0 to the number of frames - 1.
#pragma once

#include <cstdint>

#include "progression/frame_ring.h"

class Frame {
 public:
  // 0 or more: coins; negative: unlocked by watching a rewarded ad.
  int32_t _price = -1;
  int32_t _id = 0;
  FrameRing _frame;

  bool operator==(const Frame&) const = default;
};
