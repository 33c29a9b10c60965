/*
 * Walks UTF-8 text one code point at a time, with utf8proc supplying decoding, categories, case
 * and normalization. The loops that accept malformed text drop the decoded length from the front,
 * or a single byte when Decode returns 0, which guarantees that they end. What becomes of a bad
 * byte depends on the method: it is skipped, replaced, counted or kept.
 */
#include "platform/core/utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Length of the valid UTF-8 sequence at the start of `text` (writing its code point), or 0.
size_t Decode(std::string_view text, char32_t& c) {
  utf8proc_int32_t cp = 0;
  const utf8proc_ssize_t n =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                       static_cast<utf8proc_ssize_t>(text.size()), &cp);
  // utf8proc returns a negative code for a malformed sequence and 0 for empty input; c then keeps
  // the caller's value.
  if (n <= 0) return 0;
  c = static_cast<char32_t>(cp);
  return static_cast<size_t>(n);
}

// `text` through utf8proc_map with `options`, or the text itself when it is not UTF-8.
std::string Mapped(std::string_view text, int options) {
  utf8proc_uint8_t* out = nullptr;
  const utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                          static_cast<utf8proc_ssize_t>(text.size()), &out,
                                          static_cast<utf8proc_option_t>(options));
  if (n < 0) return std::string(text);
  std::string result(reinterpret_cast<const char*>(out), static_cast<size_t>(n));
  // utf8proc allocates the result with malloc, so it is released with free once the copy is made.
  std::free(out);
  return result;
}

}  // namespace

bool Utf8::IsPrintable(char32_t c) {
  // These are the bidirectional embedding, override and isolate controls, which can reorder the
  // text around them; their category is format, which the switch below would let through.
  if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return false;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return false;
    default:
      return true;
  }
}

std::string Utf8::Printable(std::string_view text, size_t maxChars) {
  std::string out;
  out.reserve(text.size());
  size_t taken = 0;
  // Only kept characters count against maxChars: with a limit of 2, the letter a, a control
  // character and the letter b give "ab".
  while (!text.empty() && taken < maxChars) {
    char32_t c = kReplacement;
    const size_t n = Decode(text, c);
    if (n > 0 && IsPrintable(c)) {
      out.append(text.substr(0, n));
      ++taken;
    }
    text.remove_prefix(n == 0 ? 1 : n);
  }
  return out;
}

std::vector<char32_t> Utf8::Split(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t c = kReplacement;
    const size_t n = Decode(text, c);
    // Each bad byte becomes one element, so the result has as many elements as Length counts.
    out.push_back(n == 0 ? kReplacement : c);
    text.remove_prefix(n == 0 ? 1 : n);
  }
  return out;
}

std::string Utf8::Encode(char32_t c) {
  // Surrogates and values above 0x10FFFF have no valid UTF-8 form, so they are swapped before
  // encoding.
  if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(c))) c = kReplacement;
  utf8proc_uint8_t buf[4];
  const utf8proc_ssize_t size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), buf);
  return std::string(reinterpret_cast<const char*>(buf), static_cast<size_t>(size));
}

std::string Utf8::Join(const std::vector<char32_t>& chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) out += Encode(c);
  return out;
}

size_t Utf8::Length(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) {
    char32_t c = 0;
    const size_t n = Decode(text, c);
    text.remove_prefix(n == 0 ? 1 : n);
  }
  return count;
}

bool Utf8::IsValid(std::string_view text) {
  while (!text.empty()) {
    char32_t c = 0;
    const size_t n = Decode(text, c);
    if (n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

std::string Utf8::Valid(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t c = 0;
    const size_t n = Decode(text, c);
    if (n == 0) {
      // One replacement goes in per bad byte, so the output can grow longer than the input.
      out += Encode(kReplacement);
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, n));
      text.remove_prefix(n);
    }
  }
  return out;
}

std::string Utf8::Upper(std::string_view text) { return MapCase(text, true); }
std::string Utf8::Lower(std::string_view text) { return MapCase(text, false); }

std::string Utf8::MapCase(std::string_view text, bool upper) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t c = 0;
    const size_t n = Decode(text, c);
    if (n == 0) {  // not UTF-8: keep the byte
      out.push_back(text.front());
      text.remove_prefix(1);
      continue;
    }
    const auto cp = static_cast<utf8proc_int32_t>(c);
    // One code point maps to one, so the character count stays the same though the byte length may
    // change.
    out += Encode(static_cast<char32_t>(upper ? utf8proc_toupper(cp) : utf8proc_tolower(cp)));
    text.remove_prefix(n);
  }
  return out;
}

std::string Utf8::Composed(std::string_view text) {
  return Mapped(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE);
}

std::string Utf8::WithoutMarks(std::string_view text) {
  // Mapped hands malformed text back as it is, and the loop below would then never advance past a
  // length of 0.
  if (!IsValid(text)) return std::string(text);
  const std::string decomposed = Mapped(text, UTF8PROC_STABLE | UTF8PROC_DECOMPOSE);
  std::string kept;
  kept.reserve(decomposed.size());
  for (std::string_view rest = decomposed; !rest.empty();) {
    char32_t c = 0;
    const size_t n = Decode(rest, c);
    // An e with an acute accent decomposes to e plus U+0301, a nonspacing mark; dropping the mark
    // leaves e.
    if (utf8proc_category(static_cast<utf8proc_int32_t>(c)) != UTF8PROC_CATEGORY_MN) {
      kept.append(rest.substr(0, n));
    }
    rest.remove_prefix(n);
  }
  // Rejoins what was split into parts that are not such marks, for example Hangul syllables.
  return Composed(kept);
}
