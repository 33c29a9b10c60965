// UserDraw: a drawing made by the game's authors, kept as a stroke string (see StrokeString).
#pragma once

#include <string>

struct UserDraw {
  std::string _strokeDataString;
  // In any case; readers upper-case it for look-ups.
  std::string _word;
  // An authoring mark; the game never reads it.
  float _recognisable = 0;
};
