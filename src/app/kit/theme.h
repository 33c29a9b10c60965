// Theme: the one place the interface's colours, type sizes, target size, spacing and corner radii
// are chosen. Screens name roles (Role::ink, Style::body), never values, so a colour or a size
// changes for every screen at once.
//
// Chosen for older players: main text and button labels read at 7:1 or more against the role
// they are drawn on (Theme::Contrast says how much); body text at least 48 units and captions at
// least 36 on the 1080 x 1920 canvas; everything tappable at least 130 units both ways.
#pragma once

#include <array>
#include <cstddef>

#include "platform/core/math.h"

namespace scenes {

// What a colour is for. The `on...` roles are the ink that goes on the fill of the same name.
enum class Role {
  paper,       // the screen behind everything
  card,        // cards, pop-up panels, light buttons
  row,         // a row inside a card (a switch, a reward pill)
  line,        // borders of cards and tracks
  ink,         // main text and dark shapes
  quiet,       // secondary text (captions, hints), still 7:1 on paper and card
  accent,      // what can be pressed: filled buttons, outlines, selected things
  onAccent,    // text and icons on accent, good and bad fills
  accentSoft,  // a pale disc behind an avatar or a picture
  good,        // found, earned, go (the play button, the tick)
  goodSoft,    // a pale chip behind good text
  bad,         // leave, wrong, the clock's last part
  gold,        // coin and star shapes (not text)
  goldInk,     // coin counts written in gold on light fills
  track,       // the empty part of a bar
  trackOff,    // a switch turned off
  flag,        // the turn flag
  medalGold,   // the ranking's places: ink reads on each
  medalSilver,
  medalBronze,
  shade,  // the dim veil behind a pop-up or a notice (translucent)
  clear,  // nothing drawn: a touch area or a layout box
  count_
};

// The type scale. Each style has its size and its floor: a label that has to give way shrinks to
// the floor and no further (then wraps, then ends with an ellipsis).
enum class Style {
  display,  // the big figures: coins and score, the play button, a countdown
  title,    // a screen's or a pop-up's name
  heading,  // a section inside a screen
  body,     // running text and list text
  button,   // button labels
  caption,  // seat names, badges, small counts
  count_
};

struct TypeStyle {
  float size = 52;
  float floor = 48;
  bool bold = false;
};

// Spacing steps (canvas units) for gaps and margins, and corner radii.
struct Spacing {
  float xs = 8, s = 16, m = 24, l = 40, xl = 60;
};
struct Radii {
  float small = 16, control = 32, card = 36, panel = 44;
};

class Theme {
 public:
  // The game's one theme.
  static const Theme& Default();

  Color colour(Role role) const { return _colours[static_cast<size_t>(role)]; }
  const TypeStyle& type(Style style) const { return _types[static_cast<size_t>(style)]; }

  float target = 130;       // the least side of anything tappable
  float buttonHeight = 150;  // the usual height of a button
  float borderWidth = 4;    // a card's border
  float outlineWidth = 6;   // an outlined button's border
  Spacing space;
  Radii radius;

  // WCAG contrast ratio between two opaque colours (1 to 21).
  static float Contrast(Color a, Color b);
  float Contrast(Role a, Role b) const { return Contrast(colour(a), colour(b)); }

  Theme();

 private:
  std::array<Color, static_cast<size_t>(Role::count_)> _colours{};
  std::array<TypeStyle, static_cast<size_t>(Style::count_)> _types{};
};

}  // namespace scenes
