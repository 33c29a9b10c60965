// RemoveDiacritics: the accent-free form of a word, so a guesser can type plain letters.
//
// Decomposes to normalization form D, drops every non-spacing mark and recomposes to form C:
// "ÉTÉ" -> "ETE", "AÇAÍ" -> "ACAI", "ÑU" -> "NU". Precomposed letters keep the length of the text,
// one character per letter; letters without a decomposition (ß, Æ, Ø) stay as they are.
#pragma once

#include <string>
#include <string_view>

class RemoveDiacritics {
 public:
  static std::string Remove(std::string_view text);
  // One character's accent-free form; the character itself when that is not a single one.
  static char32_t RemoveFrom(char32_t c);
};
