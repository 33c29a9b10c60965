/*
 * Converts between UTF-8 and code points with utf8proc. Split and Join are inverses for valid
 * text, while damaged bytes come back as U+FFFD. Split doesn't compose, so text with separate
 * accents should pass through Composed first if each letter is to fill one slot.
 */
#include "words/word_chars.h"

#include <utf8proc.h>

#include <cstdlib>

std::vector<char32_t> WordChars::Split(std::string_view utf8) {
  std::vector<char32_t> out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    if (n <= 0) {
      // The decoder gives no usable code point on failure, so both values are set here; a step of
      // one byte turns "a", a bad byte, "b" into three characters.
      cp = static_cast<utf8proc_int32_t>(kReplacement);
      n = 1;
    }
    out.push_back(static_cast<char32_t>(cp));
    p += n, left -= n;
  }
  return out;
}

std::string WordChars::ToUtf8(char32_t c) {
  utf8proc_uint8_t buf[4];
  const utf8proc_ssize_t size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), buf);
  // A value beyond U+10FFFF can't be encoded. The replacement can, so the call goes only one level
  // deep.
  if (size <= 0) return ToUtf8(kReplacement);
  return std::string(reinterpret_cast<const char*>(buf), static_cast<size_t>(size));
}

std::string WordChars::Join(const std::vector<char32_t>& chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) out += ToUtf8(c);
  return out;
}

char32_t WordChars::First(std::string_view utf8) {
  const std::vector<char32_t> chars = Split(utf8);
  return chars.empty() ? U' ' : chars.front();
}

std::string WordChars::Composed(std::string_view utf8) {
  utf8proc_uint8_t* out = nullptr;
  const utf8proc_ssize_t n =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                   static_cast<utf8proc_ssize_t>(utf8.size()), &out,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // A negative result is an error code, not a length.
  if (n < 0) return std::string(utf8);
  std::string composed(reinterpret_cast<const char*>(out), static_cast<size_t>(n));
  // utf8proc_map allocates the result with malloc and leaves it to the caller, so it is freed once
  // copied.
  std::free(out);
  return composed;
}
