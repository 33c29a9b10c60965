// KeyboardButton: one letter key of an on-screen keyboard.
//
// A press types the key's letter into the guessing row. When the letter went into a token the key
// answers with a light haptic pulse and the `points` tick; a press that changed nothing, or that
// completed the row (which answers with its own sound), stays quiet. The Button on the same
// object is wired when the key is created: PressKey, then ButtonSound.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

class Text;

class KeyboardButton : public Component {
 public:
  char32_t _letter = U' ';
  Ref<Text> _letterText;
  bool _active = false;

  void SetLetter(char32_t c);
  void PressKey();
  void ButtonSound();

  void Awake() override;
};
