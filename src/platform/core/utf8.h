// Utf8: the Unicode operations the game needs on UTF-8 text, the same in every process locale.
//
// A character is a code point. Bytes that are not UTF-8 are never dropped: the case and
// normalization functions copy them as they are, and Split turns each into U+FFFD, so a damaged
// word keeps one slot per broken byte instead of shifting the letters after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Utf8 {
 public:
  static constexpr char32_t kReplacement = U'\uFFFD';

  static std::vector<char32_t> Split(std::string_view text);
  static std::string Join(const std::vector<char32_t>& chars);
  // A character that is not one (a surrogate, past U+10FFFF) encodes as U+FFFD.
  static std::string Encode(char32_t c);
  // Characters in the text; a stray byte counts as one.
  static size_t Length(std::string_view text);

  // Whole printable characters of `text`, at most `maxChars` of them. Left out: control characters,
  // line and paragraph separators, the bidirectional embedding, override and isolate controls
  // (they would reorder what follows them), and bytes that are not UTF-8. Joiners and variation
  // selectors stay, so emoji sequences survive.
  static std::string Printable(std::string_view text, size_t maxChars = SIZE_MAX);
  static bool IsPrintable(char32_t c);

  static bool IsValid(std::string_view text);
  // The text with every byte that is not part of valid UTF-8 replaced by U+FFFD.
  static std::string Valid(std::string_view text);

  // Letter by letter, one character for one ("árbol" -> "ÁRBOL", "ß" -> "ẞ").
  static std::string Upper(std::string_view text);
  static std::string Lower(std::string_view text);

  // Normalization form C: an accent written as a separate mark joins its letter. Text that is not
  // UTF-8 is returned as it is.
  static std::string Composed(std::string_view text);
  // Form D without its non-spacing marks, composed again: "ÉTÉ" -> "ETE". Letters without a
  // decomposition (ß, Æ, Ø) stay. Text that is not UTF-8 is returned as it is.
  static std::string WithoutMarks(std::string_view text);

 private:
  static std::string MapCase(std::string_view text, bool upper);
};
