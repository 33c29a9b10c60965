// EmojiText: splits UTF-8 into text runs and emoji clusters.
//
// An emoji cluster is one picture: a base with emoji presentation (or any pictograph followed by
// U+FE0F), with its skin-tone modifiers, variation selectors, keycap mark, tag characters and every
// character joined by U+200D; or a pair of regional indicators (a flag). A pictograph followed by
// U+FE0E, and symbols that are text by default (✓ ✗ ★ ♥ ...), stay in the text run.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct TextSpan {
  std::string_view text;  // a view into the string that was split
  bool emoji = false;     // one emoji cluster; text spans may hold many characters
};

class EmojiText {
 public:
  // Spans in order; consecutive text is one span, each emoji cluster its own span.
  static std::vector<TextSpan> Split(std::string_view utf8);
  static bool HasEmoji(std::string_view utf8);

  // Decodes the code point at `i` and moves `i` past it (U+FFFD and one byte for a bad sequence).
  static char32_t Decode(std::string_view utf8, size_t& i);
  static bool IsEmojiPresentation(char32_t c);  // shown as a picture with no selector
  static bool IsPictograph(char32_t c);         // may be shown as a picture (with U+FE0F)
};
