// EmojiButton: one key of the emoji keyboard. It flip-books its emoji, cycles the key through the
// emoji's colours for as long as it lives, and on a tap shows the emoji on the local player's seat.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "progression/emoji.h"

class Image;
class SpriteAnimation;

class EmojiButton : public Component {
 public:
  Ref<Image> _image;  // tinted by the colour cycle
  Ref<Image> _playersImage;
  Ref<SpriteAnimation> _spriteAnimation;
  Emoji _emojiObj;
  int32_t _emoji = -1;

  void Init(const Emoji& emoji, int32_t id);
  // The local seat shows the emoji (and counts it for the turn); nothing without a match.
  void OnPress();

 private:
  Routine ColorCycle();
  RoutineHandle _cycle;
};
