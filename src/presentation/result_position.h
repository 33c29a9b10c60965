// ResultPosition: one place of the final ranking, with the seat that finished there and the coins
// the place pays when that seat is the local player's. Only the local player is paid, so the
// place's prize badge shows on the local player's row alone.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"

class GameObject;
class Image;
class Player;
class Text;

class ResultPosition : public Component {
 public:
  Ref<Player> _playerAssigned;
  // Among the scene's seat objects, the local player's first at 0; -1 until assigned.
  int32_t _playerAssignedIdx = -1;
  Ref<Image> _skin;
  Ref<Text> _name;
  Ref<Text> _score;
  int32_t _prize = 0;
  Ref<GameObject> _prizeBadge;  // what the place pays; optional

  void SetPlayer(Player& p);
  // _prize when the place holds the local player's seat; -1 for another seat or none.
  int GetPrize() const;
  bool HoldsLocalPlayer() const;
};
