// PlayerRanking: one row of a ranking strip: position, name, lifetime points and avatar, with its
// own background for the local player.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

class GameObject;
class Image;
class Text;
class User;

class PlayerRanking : public Component {
 public:
  Ref<Text> _PositionText;
  Ref<Text> _NameText;
  Ref<Text> _ScoreText;
  Ref<Image> _AvatarImage;
  Ref<GameObject> BackgroundYou;
  Ref<GameObject> BackgroundOthers;

  static constexpr float kLocalScale = 1.05f;

  void Init(const User& user, int pos, bool isPlayer);
};
