/*
 * Connects a key's Button to the word row: PressKey offers the letter to WordManager and stores
 * the answer in `_active`, which ButtonSound then reads.
 */
#include "words/keyboard_button.h"

#include "platform/core/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/audio_manager.h"
#include "services/haptics.h"
#include "words/word_manager.h"

void KeyboardButton::Awake() {
  if (Button* button = GetComponent<Button>()) {
    // The order matters: with ButtonSound first, the sound would follow the result of the previous
    // press.
    button->onClick.AddListener([this] { PressKey(); });
    button->onClick.AddListener([this] { ButtonSound(); });
  }
}

void KeyboardButton::SetLetter(char32_t c) {
  _letter = c;
  if (Text* label = _letterText.get()) label->text = Utf8::Encode(c);
}

void KeyboardButton::PressKey() {
  WordManager* words = WordManager::instance;
  // False without a WordManager, and also when the letter completes the row, because SetLetter
  // returns false then.
  _active = words && words->SetLetter(_letter);
  if (_active) Haptics::Play(HapticPreset::LightImpact);
}

void KeyboardButton::ButtonSound() {
  if (!_active) return;
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::points);
}
