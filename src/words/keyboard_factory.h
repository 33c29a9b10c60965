// The on-screen keyboards, laid out for a phone held upright and for older players: three rows
// of big keys (140 units tall) across the 1080-wide canvas, and a wide delete key at the end of
// the last row. The keyboard sits at the bottom of `parent`; its height is kKeyboardHeight.
#pragma once

#include <string>
#include <vector>

#include "services/language_code.h"

class GameObject;
class Keyboard;

inline constexpr float kKeyHeight = 140;
inline constexpr float kKeySpacing = 8;
inline constexpr float kKeyRowSpacing = 14;
inline constexpr float kKeyboardPadding = 16;
inline constexpr float kKeyboardHeight = 3 * kKeyHeight + 2 * kKeyRowSpacing + 2 * kKeyboardPadding;

// The letter rows of a language's keyboard: Spanish (with Ñ), French (AZERTY), and English for
// every other language.
std::vector<std::string> KeyboardRows(LanguageCode language);
// All the letters of those rows, in key order: the keyboard's first letter string.
std::string KeyboardLetters(LanguageCode language);

Keyboard& BuildKeyboard(GameObject* parent, LanguageCode language);
