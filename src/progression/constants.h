// Constants: animation timings shared across screens, in seconds.
#pragma once

class Constants {
 public:
  // Fades of menu screens, panels and pop-ups; quest notices; timer fades in matches.
  static constexpr float MENU_DELAY = 0.25f;
  // Fade and colour change of a letter slot.
  static constexpr float LETTER_FLIP = 0.15f;
  // Slide of an in-match notice.
  static constexpr float NOTIFICATION = 0.3f;
  // Slide of the keyboard and the drawing tools.
  static constexpr float SHOW_KEYBOARD = 0.5f;
  // Fade of the end-of-turn panel.
  static constexpr float WORD_PRICE = 0.5f;
  // Music volume fades.
  static constexpr float MUSIC_CHANGE = 0.5f;
};
