// Skin: an avatar of the store. Its id equals its position in the avatar list.
//
// A picture is one emoji ("🐱", drawn from the colour emoji font) or a PNG path below data/.
#pragma once

#include <cstdint>
#include <string>

class Skin {
 public:
  // 0 or more: coins; negative: unlocked by watching a rewarded ad.
  int32_t _price = -1;
  int32_t _id = 0;
  std::string _skin;
  // Shown while locked when _differentLockedIcon; otherwise the avatar shows as a black silhouette.
  std::string _lockedSprite;
  bool _differentLockedIcon = false;

  bool operator==(const Skin&) const = default;
};
