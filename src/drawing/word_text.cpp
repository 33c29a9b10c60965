/*
 * Walks UTF-8 text one code point at a time to upper-case, count, check or repair it. Each walk
 * asks Decode for the sequence at its position and moves on by the length returned. A length of 0
 * means that nothing valid starts there, and each caller answers that in its own way. Upper also
 * passes the characters through UpperOf and writes them back with Append. No state is kept between
 * calls.
 */
#include "drawing/word_text.h"

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t WordText::Decode(std::string_view text, size_t i, char32_t& cp) {
  const auto c0 = static_cast<unsigned char>(text[i]);
  if (c0 < 0x80) {
    cp = c0;
    return 1;
  }
  size_t len = 0;
  // The smallest value that needs this many bytes. It exposes overlong forms: C0 80 decodes to 0,
  // which is below 0x80, and is refused.
  char32_t min = 0;
  if ((c0 & 0xE0) == 0xC0) {
    len = 2, cp = c0 & 0x1F, min = 0x80;
  } else if ((c0 & 0xF0) == 0xE0) {
    len = 3, cp = c0 & 0x0F, min = 0x800;
  } else if ((c0 & 0xF8) == 0xF0) {
    len = 4, cp = c0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // Checked before the loop, so a sequence cut off by the end of the text is refused without
  // reading past it.
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(c)) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

char32_t WordText::UpperOf(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 0x20;
  if (cp < 0xB5) return cp;
  if (cp == 0xB5) return 0x39C;                                  // micro sign
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;  // Latin-1
  if (cp == 0xFF) return 0x178;
  // Must stay ahead of the pair rule, which would turn the odd 0x131 into 0x130. Likewise 0x3C2 is
  // handled before the Greek shift, which would give 0x3A2.
  if (cp == 0x131) return 'I';  // dotless i
  if (cp == 0x17F) return 'S';  // long s
  // Latin Extended-A pairs its letters upper then lower, with the parity switching twice.
  const bool upperEven = (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
  const bool upperOdd = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
  // Where capitals are even, 0x101 becomes 0x100; where they are odd, 0x17A becomes 0x179. Letters
  // outside both ranges, such as 0x138, fall through unchanged.
  if (upperEven) return (cp % 2 == 1) ? cp - 1 : cp;
  if (upperOdd) return (cp % 2 == 0) ? cp - 1 : cp;
  if (cp == 0x3C2) return 0x3A3;  // final sigma
  if (cp == 0x3AC) return 0x386;  // Greek with tonos
  if (cp >= 0x3AD && cp <= 0x3AF) return cp - 0x25;
  if (cp == 0x3CC) return 0x38C;
  if (cp == 0x3CD || cp == 0x3CE) return cp - 0x3F;
  if (cp >= 0x3B1 && cp <= 0x3C9) return cp - 0x20;  // Greek
  if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;  // Cyrillic
  if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;
  return cp;
}

void WordText::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string WordText::Upper(std::string_view word) {
  std::string out;
  // Enough for the whole result: no mapping in UpperOf needs more bytes than its source, and
  // dotless i even shrinks from two to one.
  out.reserve(word.size());
  for (size_t i = 0; i < word.size();) {
    char32_t cp = 0;
    const size_t len = Decode(word, i, cp);
    if (len == 0) {
      out.push_back(word[i++]);
      continue;
    }
    Append(out, UpperOf(cp));
    i += len;
  }
  return out;
}

size_t WordText::Length(std::string_view word) {
  size_t count = 0;
  for (size_t i = 0; i < word.size();) {
    char32_t cp = 0;
    const size_t len = Decode(word, i, cp);
    i += len == 0 ? 1 : len;
    ++count;
  }
  return count;
}

bool WordText::IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t len = Decode(text, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string WordText::ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t len = Decode(text, i, cp);
    if (len == 0) {
      Append(out, 0xFFFD);
      // Gives up a single byte and decodes afresh from the next, so C3 41 becomes U+FFFD followed
      // by A.
      ++i;
    } else {
      out.append(text.substr(i, len));
      i += len;
    }
  }
  return out;
}
