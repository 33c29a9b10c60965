// WordText: the few text operations on words the drawings need, the same in every process locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class WordText {
 public:
  // Upper case of a UTF-8 word. Covers ASCII, Latin-1, Latin Extended-A (every accented letter
  // of the game's five languages), basic Greek and Cyrillic; other characters are kept as they
  // are, and so are bytes that are not valid UTF-8.
  static std::string Upper(std::string_view word);
  // Characters (code points) in a UTF-8 word; a stray byte counts as one.
  static size_t Length(std::string_view word);
  // The text with every byte that is not part of valid UTF-8 replaced by U+FFFD.
  static std::string ValidUtf8(std::string_view text);
  static bool IsValidUtf8(std::string_view text);

 private:
  // Length in bytes of the valid UTF-8 sequence at `i` (writing its code point), or 0.
  static size_t Decode(std::string_view text, size_t i, char32_t& cp);
  static char32_t UpperOf(char32_t cp);
  static void Append(std::string& out, char32_t cp);
};
