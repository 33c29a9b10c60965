/*
 * Strips accents from a whole text or from a single character, the latter by way of a one-letter
 * string.
 */
#include "words/remove_diacritics.h"

#include <vector>

#include "platform/core/utf8.h"

std::string RemoveDiacritics::Remove(std::string_view text) { return Utf8::WithoutMarks(text); }

char32_t RemoveDiacritics::RemoveFrom(char32_t c) {
  const std::vector<char32_t> clean = Utf8::Split(Remove(Utf8::Encode(c)));
  // A lone combining mark is stripped to nothing, so it comes back unchanged; callers get exactly
  // one character for each one given.
  return clean.size() == 1 ? clean.front() : c;
}
