// EmojisKeyboard: the strip of emoji keys a player opens in a match. The keys are made the first
// time the strip shows, one a frame, for the emojis the player has unlocked, in catalogue order;
// the content grows sideways (125 units a key) when they do not fit the screen. An open strip
// closes by itself when the turn it was opened in ends.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/object.h"

class EmojiButton;
class GameObject;
class RectTransform;

class EmojisKeyboard : public Component {
 public:
  static constexpr float kKeyWidth = 125;

  Ref<RectTransform> _SpawnArea;  // the scrolling content the keys go into
  // Makes one key under the content (the key template).
  std::function<EmojiButton&(GameObject& content)> _EmojiButton;
  Ref<GameObject> _panel;  // shown while open
  float screenWidth = 1080;

  void Open();
  void Close();
  void Toggle();
  bool open() const;
  bool built() const { return _built; }
  int keyCount() const { return _count; }

  void Start() override;
  void Update() override;

 private:
  Routine Build();
  bool _built = false;
  int _count = 0;
  int _openedTurn = -1;
  bool _openedActive = false;
};
