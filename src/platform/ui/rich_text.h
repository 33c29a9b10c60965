// RichText: the markup of interface labels, turned into styled runs.
//
// Tags: <color=name> or <color=#RRGGBB> / #RRGGBBAA / #RGB (names: red, blue, green, white, black,
// yellow, orange, grey/gray, cyan/aqua, magenta/fuchsia, lime, brown, purple, navy, teal, maroon,
// olive, silver, lightblue, darkblue), </color>; <b>, </b>; <br>; <link=ID> or <link="ID">,
// </link>; <noparse>...</noparse> (shown exactly as written). Values may be quoted. Tag names are
// not case sensitive. Anything else that looks like a tag, a closing tag with nothing open, or a
// colour that cannot be read, is shown exactly as written. A real newline also breaks the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

struct RichRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  bool bold = false;
  int link = -1;           // index into RichParse::links
  bool lineBreak = false;  // a break, with no text
};

struct RichParse {
  std::vector<RichRun> runs;
  std::vector<std::string> links;  // link targets, in order of appearance
};

class RichText {
 public:
  static RichParse Parse(std::string_view markup);
  // No markup at all: what a player typed, shown as typed.
  static RichParse Plain(std::string_view text);
  // Text that reads the same inside markup as outside it (a player's name in a rich label).
  static std::string Escape(std::string_view text);
  // The text with every tag taken out (what the label would show, without styles).
  static std::string Strip(std::string_view markup);
  static std::optional<Color> ParseColor(std::string_view value);
};
