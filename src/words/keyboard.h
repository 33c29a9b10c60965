// Keyboard: the on-screen keyboard of one language. The director activates the one that fits the
// current language (Spanish, French, or English for the others).
//
// When created, key i takes the i-th letter of `_languageChars[0]`; keys beyond its length are
// hidden. Built by a scene builder (see keyboard_factory.h) that sets the keys and the letters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

class CanvasGroup;
class KeyboardButton;

class Keyboard : public Component {
 public:
  std::vector<Ref<KeyboardButton>> _keyboardButtons;
  std::vector<std::string> _languageChars;
  // Carried for the scene; nothing reads them.
  Ref<CanvasGroup> _keyboard;
  int32_t _shownPos = 0;
  int32_t _hidePos = 0;

  void Awake() override;
};
