#include "words/remove_diacritics.h"

#include <utf8proc.h>

#include <algorithm>
#include <vector>

#include "words/word_chars.h"

namespace {
std::vector<utf8proc_int32_t> Decomposed(std::string_view text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  const auto length = static_cast<utf8proc_ssize_t>(text.size());
  std::vector<utf8proc_int32_t> buffer(text.size() * 2 + 4);
  for (;;) {
    const utf8proc_ssize_t n =
        utf8proc_decompose(bytes, length, buffer.data(),
                           static_cast<utf8proc_ssize_t>(buffer.size()), UTF8PROC_DECOMPOSE);
    if (n < 0) return {};
    if (static_cast<size_t>(n) <= buffer.size()) {
      buffer.resize(static_cast<size_t>(n));
      return buffer;
    }
    buffer.resize(static_cast<size_t>(n));
  }
}
}  // namespace

std::string RemoveDiacritics::Remove(std::string_view text) {
  std::vector<utf8proc_int32_t> cps = Decomposed(text);
  if (cps.empty() && !text.empty()) return std::string(text);  // not UTF-8: leave it alone
  std::erase_if(cps,
                [](utf8proc_int32_t c) { return utf8proc_category(c) == UTF8PROC_CATEGORY_MN; });
  // utf8proc_reencode composes in place and writes the UTF-8 over the same buffer, which needs
  // room for one byte more than its code points take.
  const size_t count = cps.size();
  cps.resize(count + 1);
  const utf8proc_ssize_t bytes =
      utf8proc_reencode(cps.data(), static_cast<utf8proc_ssize_t>(count), UTF8PROC_COMPOSE);
  if (bytes < 0) return std::string(text);
  return std::string(reinterpret_cast<const char*>(cps.data()), static_cast<size_t>(bytes));
}

char32_t RemoveDiacritics::RemoveFrom(char32_t c) {
  const std::vector<char32_t> clean = WordChars::Split(Remove(WordChars::ToUtf8(c)));
  return clean.size() == 1 ? clean.front() : c;
}
