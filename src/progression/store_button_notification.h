// StoreButtonNotification: the badge on the menu's store button. 2 s after it starts it counts the
// red dots showing in the scene (items the player can now afford) and, when there are any, shows
// the count ("+99" from 100 on). It counts once; a count of 0 leaves it as it is.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

class CanvasGroup;
class Text;

class StoreButtonNotification : public Component {
 public:
  static constexpr float kCountDelay = 2;
  static constexpr int kMostShown = 99;

  Ref<Text> _text;
  Ref<CanvasGroup> _canvasGroup;
  int _activeRedDots = 0;

  void Start() override;

 private:
  Routine CountLater();
  void Count();
};
