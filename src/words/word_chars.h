// WordChars: a word as a row of characters (Unicode code points) and back to UTF-8.
//
// One token of the letter row holds one character, so every comparison of typed and shown letters
// is exact, per code point. Bytes that are not UTF-8 become U+FFFD rather than being dropped, so
// the row keeps one slot per byte of damage instead of shifting the letters after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class WordChars {
 public:
  static constexpr char32_t kReplacement = U'\uFFFD';

  static std::vector<char32_t> Split(std::string_view utf8);
  static std::string Join(const std::vector<char32_t>& chars);
  static std::string ToUtf8(char32_t c);
  // The first character of `utf8`, or a space when it is empty.
  static char32_t First(std::string_view utf8);
  // Normalization form C: an accent typed as a separate mark joins its letter, so every letter
  // of a word fills exactly one slot. Text that is not UTF-8 is returned as it is.
  static std::string Composed(std::string_view utf8);
};
