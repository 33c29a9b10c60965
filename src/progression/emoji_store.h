// EmojiStore: an emoji pack of the store. Ids run from 0 to the number of packs - 1; each seat
// counts the emojis shown on it by these ids.
#pragma once

#include <cstdint>

#include "progression/emoji.h"

class EmojiStore {
 public:
  // 0 or more: coins; negative: unlocked by watching a rewarded ad.
  int32_t _price = -1;
  int32_t _id = 0;
  Emoji _emoji;

  bool operator==(const EmojiStore&) const = default;
};
