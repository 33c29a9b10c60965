// Bidi: text in its reading order on screen. A line that holds right-to-left letters (a Hebrew or
// Arabic name) is reordered by the Unicode bidirectional algorithm (FriBidi), with its brackets
// mirrored and Arabic letters joined; any other line is returned as it is, without cost.
#pragma once

#include <string>
#include <string_view>

class Bidi {
 public:
  static bool HasRightToLeft(std::string_view line);
  // One line (no line breaks) in the order its glyphs are drawn from left to right. The line's own
  // direction comes from its first strong letter.
  static std::string Visual(std::string_view line);
};
