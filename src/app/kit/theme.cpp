/*
 * Fills the theme's colour and type tables and computes contrast from linear-light luminance. The
 * constructor writes each entry at its enum value's index, so a role or style not set here keeps
 * its default entry.
 */
#include "app/kit/theme.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {
// Undoes the sRGB curve for a channel in 0 to 1: a straight segment near black, a power curve
// above it.
float Linear(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
}  // namespace

float Theme::Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  // Lighter over darker, so the argument order doesn't matter; the 0.05 also keeps black from
  // dividing by zero. White on black gives 1.05 / 0.05 = 21. Alpha plays no part.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

const Theme& Theme::Default() {
  // Built on the first call and kept until exit, so a Kit can hold a reference to it.
  static const Theme theme;
  return theme;
}

Theme::Theme() {
  auto set = [this](Role r, Color c) { _colours[static_cast<size_t>(r)] = c; };
  // The ratios beside each are against white (card) and the paper; the theme test holds them.
  set(Role::paper, Color::Hex(0xF7F4EC));
  set(Role::card, Color::Hex(0xFFFFFF));
  set(Role::row, Color::Hex(0xF1EDE3));
  set(Role::line, Color::Hex(0xC9C2B2));
  set(Role::ink, Color::Hex(0x1F2430));       // 15.5 / 14.1
  set(Role::quiet, Color::Hex(0x4A4F5C));     // 8.2 / 7.5
  set(Role::accent, Color::Hex(0x1F4E8C));    // white on it 8.3
  set(Role::onAccent, Color::Hex(0xFFFFFF));
  set(Role::accentSoft, Color::Hex(0xE4EAF4));
  set(Role::good, Color::Hex(0x1A5C36));      // white on it 8.0
  set(Role::goodSoft, Color::Hex(0xEDF7F0));
  set(Role::bad, Color::Hex(0x9B1C16));       // white on it 8.2
  set(Role::gold, Color::Hex(0xD99A00));
  set(Role::goldInk, Color::Hex(0x6B4500));   // 8.5 / 7.7
  set(Role::track, Color::Hex(0xE6E1D6));
  set(Role::trackOff, Color::Hex(0x8A8F99));
  set(Role::flag, Color::Hex(0xFFD966));
  set(Role::medalGold, Color::Hex(0xF5C542));
  set(Role::medalSilver, Color::Hex(0xD5DBE5));
  set(Role::medalBronze, Color::Hex(0xE6B98F));
  set(Role::shade, Color(0.05f, 0.06f, 0.09f, 0.72f));
  set(Role::clear, Color::clear());

  auto type = [this](Style s, TypeStyle t) { _types[static_cast<size_t>(s)] = t; };
  type(Style::display, {80, 56, true});
  type(Style::title, {68, 52, true});
  type(Style::heading, {56, 48, true});
  type(Style::body, {52, 48, false});
  type(Style::button, {56, 48, true});
  type(Style::caption, {40, 36, false});
}

}  // namespace scenes
