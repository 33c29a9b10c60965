/*
 * Hands out the letters of the first language string to the keys by position when the keyboard
 * wakes, so both lists must be filled before then. With no string at all, every key is hidden.
 */
#include "words/keyboard.h"

#include "platform/core/game_object.h"
#include "platform/core/utf8.h"
#include "words/keyboard_button.h"

void Keyboard::Awake() {
  const std::vector<char32_t> letters =
      _languageChars.empty() ? std::vector<char32_t>{} : Utf8::Split(_languageChars.front());
  for (size_t i = 0; i < _keyboardButtons.size(); ++i) {
    KeyboardButton* key = _keyboardButtons[i].get();
    // An unset key still uses up its position, so the keys after it keep their own letters.
    if (!key) continue;
    if (i < letters.size()) {
      key->SetLetter(letters[i]);
    } else {
      key->gameObject().SetActive(false);
    }
  }
}
