// TextLayout: styled runs broken into lines that fit a width, measured with the game's font.
//
// Lines break at spaces; a word longer than the whole width is broken between characters (never
// inside an emoji) unless breakWords is off. Spaces at a wrapped line's end do not count towards
// its width. Positions are from the left end of each line; the caller aligns lines and places
// baselines. Truncate cuts a layout to a number of lines and a width, ending the cut with "…".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rich_text.h"

class Font;

struct TextPiece {
  std::string text;
  std::optional<Color> color;
  bool bold = false;
  int link = -1;
  float x = 0, width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
};

class TextLayout {
 public:
  struct Settings {
    float size = 48;
    bool bold = false;
    bool wrap = true;
    float maxWidth = 1e9f;
    float lineSpacing = 1;
    bool breakWords = true;  // a word wider than the line is split between characters
  };

  static TextLayout Build(const RichParse& parse, const Settings& settings, Font& font);

  // Keeps at most maxLines lines, each no wider than maxWidth: a line that is cut, or the last kept
  // line when lines were dropped, loses characters from its end and ends with an ellipsis. Returns
  // whether anything was cut.
  bool Truncate(size_t maxLines, float maxWidth, Font& font);
  // Puts right-to-left text (a Hebrew or Arabic name) in the order it is drawn, piece by piece; the
  // last step before drawing, after breaking and truncating, which work in reading order.
  void ToVisualOrder(Font& font);

  std::vector<TextLine> lines;
  std::vector<std::string> links;  // link targets; TextPiece::link indexes them
  float lineHeight = 0;            // baseline to baseline, with the spacing
  float ascent = 0, descent = 0;
  float width = 0;  // the widest line
  float size = 0;   // the font size it was laid out at
  bool bold = false;

  // From the top of the first line to the bottom of the last.
  float height() const;
  // The first line's baseline below the block's top.
  float firstBaseline() const { return ascent; }

 private:
  void EndWithEllipsis(TextLine& line, float maxWidth, Font& font);
  static void DropLastCharacter(std::string& text);
  static void Measure(TextLine& line, float size, bool bold, Font& font);
};
