/*
 * Breaks styled runs into measured lines and can then shorten or reorder them. Breaker splits the
 * runs into atoms, gathers atoms into words and hands back lines of atoms; Build joins
 * neighbouring atoms of one style into pieces and measures those again. Truncate and ToVisualOrder
 * then edit the pieces in place and remeasure the lines they change. Truncate has to come before
 * ToVisualOrder, because it removes characters from the end of the string, which is the reading
 * end only until the text is reordered.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

#include "platform/core/bidi.h"
#include "platform/render/emoji_text.h"
#include "platform/render/font.h"

namespace {

// A piece of one run: a word part or a stretch of spaces.
struct Atom {
  std::string text;
  // Points into the caller's RichParse, which has to outlive the atoms.
  const RichRun* run;
  bool space;
};

// A word can span runs: "he" in regular and "llo" in bold are two atoms with no break allowed
// between them. The width stays 0 until FlushWord adds it up.
struct Word {
  std::vector<Atom> atoms;
  float width = 0;
};

class Breaker {
 public:
  Breaker(const TextLayout::Settings& s, Font& font) : _s(s), _font(font) {}

  // Good for one call per Breaker, since it moves the lines out.
  std::vector<std::vector<Atom>> Run(const RichParse& parse) {
    for (const RichRun& run : parse.runs) {
      if (run.lineBreak) {
        FlushWord();
        _spaces.clear();
        NewLine();
        continue;
      }
      Split(run);
    }
    // Spaces after the last word are never flushed, so they vanish. The last line is pushed even
    // when empty, so an empty parse still gives one line.
    FlushWord();
    _lines.push_back(std::move(_line));
    return std::move(_lines);
  }

 private:
  float Measure(const Atom& a) {
    return _font.MeasureLine(a.text, _s.size, _s.bold || a.run->bold);
  }

  void Split(const RichRun& run) {
    const std::string& t = run.text;
    size_t i = 0;
    while (i < t.size()) {
      // Comparing bytes is enough for UTF-8, as no multi-byte character contains 0x20. Tabs and
      // no-break spaces count as part of a word.
      const bool space = t[i] == ' ';
      size_t j = i;
      while (j < t.size() && (t[j] == ' ') == space) ++j;
      Atom a{t.substr(i, j - i), &run, space};
      if (space) {
        // The finished word must go out before these spaces are queued, because FlushWord places
        // the queued spaces in front of the word.
        FlushWord();
        _spaces.push_back(std::move(a));
      } else {
        _word.atoms.push_back(std::move(a));
      }
      i = j;
    }
  }

  void NewLine() {
    _lines.push_back(std::move(_line));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _line.clear();
    _x = 0;
  }

  void FlushWord() {
    if (_word.atoms.empty()) return;
    for (const Atom& a : _word.atoms) _word.width += Measure(a);
    float spaceWidth = 0;
    for (const Atom& a : _spaces) spaceWidth += Measure(a);
    // With maxWidth 100, _x 60 and a space of 10, a word of 30 just fits, while one of 40 wraps
    // and its spaces are dropped. An empty line never wraps, which avoids a blank line before a
    // wide first word.
    if (_s.wrap && !_line.empty() && _x + spaceWidth + _word.width > _s.maxWidth) {
      NewLine();
    } else {
      for (Atom& a : _spaces) _line.push_back(std::move(a));
      _x += spaceWidth;
    }
    _spaces.clear();
    // _x is 0 after a wrap, so the word is held against the full width. On a line that starts with
    // 20 of spaces, a word of 90 exceeds the 80 left of 100 and is split.
    if (_s.wrap && _s.breakWords && _word.width > _s.maxWidth - _x)
      PlaceLongWord();
    else
      Place(_word);
    _word = Word{};
  }

  void Place(Word& w) {
    for (Atom& a : w.atoms) _line.push_back(std::move(a));
    _x += w.width;
  }

  // Character by character, starting a new line whenever the next one would not fit.
  void PlaceLongWord() {
    for (const Atom& a : _word.atoms) {
      for (const TextSpan& span : EmojiText::Split(a.text)) {
        size_t i = 0;
        while (i < span.text.size()) {
          const size_t from = i;
          if (span.emoji)
            i = span.text.size();
          else
            EmojiText::Decode(span.text, i);
          Atom piece{std::string(span.text.substr(from, i - from)), a.run, false};
          const float w = Measure(piece);
          // A character wider than the whole line is still placed, alone on its line; without the
          // empty check it would leave a blank line before it.
          if (!_line.empty() && _x + w > _s.maxWidth) NewLine();
          _line.push_back(std::move(piece));
          _x += w;
        }
      }
    }
  }

  const TextLayout::Settings& _s;
  Font& _font;
  std::vector<std::vector<Atom>> _lines;
  std::vector<Atom> _line;
  std::vector<Atom> _spaces;  // waiting for the next word on this line
  Word _word;
  float _x = 0;
};

// The link counts as style, so a piece belongs to one link at most, even when two links look
// alike.
bool SameStyle(const TextPiece& p, const RichRun& r) {
  return p.color == r.color && p.bold == r.bold && p.link == r.link;
}

}  // namespace

TextLayout TextLayout::Build(const RichParse& parse, const Settings& s, Font& font) {
  TextLayout out;
  out.size = s.size;
  out.bold = s.bold;
  out.links = parse.links;
  out.ascent = font.Ascent(s.size, s.bold);
  out.descent = font.Descent(s.size, s.bold);
  out.lineHeight = font.LineHeight(s.size, s.bold) * s.lineSpacing;
  // Run returns its lines by value, so they outlive the temporary Breaker.
  for (const std::vector<Atom>& atoms : Breaker(s, font).Run(parse)) {
    TextLine line;
    for (const Atom& a : atoms) {
      if (!line.pieces.empty() && SameStyle(line.pieces.back(), *a.run)) {
        line.pieces.back().text += a.text;
        continue;
      }
      line.pieces.push_back({a.text, a.run->color, a.run->bold, a.run->link, 0, 0});
    }
    // Widths are taken from the joined pieces, not from Breaker's sum over separate atoms.
    Measure(line, s.size, s.bold, font);
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
  }
  return out;
}

void TextLayout::ToVisualOrder(Font& font) {
  for (TextLine& line : lines) {
    bool changed = false;
    for (TextPiece& piece : line.pieces) {
      if (!Bidi::HasRightToLeft(piece.text)) continue;
      piece.text = Bidi::Visual(piece.text);
      changed = true;
    }
    if (changed) Measure(line, size, bold, font);  // joined Arabic letters change the widths
  }
}

bool TextLayout::Truncate(size_t maxLines, float maxWidth, Font& font) {
  maxLines = std::max<size_t>(maxLines, 1);
  const bool dropped = lines.size() > maxLines;
  if (dropped) lines.resize(maxLines);
  bool cut = dropped;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    // When lines were dropped, the last kept line gets the ellipsis even if it fits, to show that
    // text is missing. Other lines are cut only for width.
    if ((dropped && last) || lines[i].width > maxWidth) {
      EndWithEllipsis(lines[i], maxWidth, font);
      cut = true;
    }
  }
  // Restarted from 0 because the line that was widest may have been shortened.
  width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  return cut;
}

// Removes characters until the text and the ellipsis fit together: for maxWidth 95 and an ellipsis
// of 10, the text must shrink to 85. If nothing fits, the ellipsis stands alone, even when it is
// wider than maxWidth.
void TextLayout::EndWithEllipsis(TextLine& line, float maxWidth, Font& font) {
  static constexpr const char* kEllipsis = "\xE2\x80\xA6";
  // Also removes pieces left empty, so the last piece has text whenever DropLastCharacter is
  // called.
  auto trimSpaces = [&] {
    while (!line.pieces.empty()) {
      std::string& t = line.pieces.back().text;
      while (!t.empty() && t.back() == ' ') t.pop_back();
      if (!t.empty()) break;
      line.pieces.pop_back();
    }
  };
  trimSpaces();
  if (line.pieces.empty()) line.pieces.push_back({});
  const bool lastBold = bold || line.pieces.back().bold;
  const float ellipsis = font.MeasureLine(kEllipsis, size, lastBold);
  Measure(line, size, bold, font);
  while (!line.pieces.empty() && line.width + ellipsis > maxWidth) {
    DropLastCharacter(line.pieces.back().text);
    trimSpaces();
    Measure(line, size, bold, font);
  }
  if (line.pieces.empty()) line.pieces.push_back({});
  line.pieces.back().text += kEllipsis;
  Measure(line, size, bold, font);
}

void TextLayout::DropLastCharacter(std::string& text) {
  const std::vector<TextSpan> spans = EmojiText::Split(text);
  if (spans.empty()) return;
  const TextSpan& end = spans.back();
  // The spans are views into text, so the pointer difference is a byte offset. It must be taken
  // before text is changed.
  size_t from = static_cast<size_t>(end.text.data() - text.data());
  // An emoji goes as a whole span. Otherwise continuation bytes (10xxxxxx) are skipped backwards:
  // in "café", 5 bytes long, the scan goes from byte 4 to byte 3 and both bytes of "é" are erased.
  if (!end.emoji) {
    // Back to the start of the last code point.
    size_t i = text.size() - 1;
    while (i > from && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    from = i;
  }
  text.erase(from);
}

// Lays the pieces end to end: widths 30 and 12 give x 0 and 30 and a line width of 42. Must be run
// again after any change to a piece's text.
void TextLayout::Measure(TextLine& line, float size, bool bold, Font& font) {
  line.width = 0;
  for (TextPiece& p : line.pieces) {
    p.x = line.width;
    p.width = font.MeasureLine(p.text, size, bold || p.bold);
    line.width += p.width;
  }
}

// Line spacing counts only between lines: three lines with lineHeight 50, ascent 36 and descent 12
// are 2 * 50 + 48 = 148 high.
float TextLayout::height() const {
  if (lines.empty()) return 0;
  return lineHeight * static_cast<float>(lines.size() - 1) + ascent + descent;
}
