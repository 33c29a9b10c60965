/*
 * Changes the case of UTF-8 text by decoding one code point at a time, mapping it and encoding the
 * result. Upper and Lower differ only in the flag they pass to Map.
 */
#include "services/text_case.h"

#include <utf8proc.h>

std::string TextCase::Upper(std::string_view text) { return Map(text, true); }
std::string TextCase::Lower(std::string_view text) { return Map(text, false); }

std::string TextCase::Map(std::string_view text, bool upper) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    // The step of one byte keeps the loop moving; decoding resumes at the next byte, so damage
    // stays local.
    if (n <= 0) {  // not UTF-8: keep the byte
      out.push_back(static_cast<char>(*p));
      ++p, --left;
      continue;
    }
    const utf8proc_int32_t mapped = upper ? utf8proc_toupper(cp) : utf8proc_tolower(cp);
    utf8proc_uint8_t buf[4];
    const utf8proc_ssize_t size = utf8proc_encode_char(mapped, buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(size));
    // Advances by the bytes read, not by those written, since a mapped letter may take a different
    // number of bytes.
    p += n, left -= n;
  }
  return out;
}
