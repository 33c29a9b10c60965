// Fuzzes the UTF-8 and emoji helpers on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/utf8.h"
#include "platform/render/emoji_text.h"

// Nothing is returned to judge; a broken rule calls abort, which the fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string valid = Utf8::Valid(text);
  // Split must repair bad bytes just as Valid does, since its joined pieces are compared with the
  // repaired text.
  if (!Utf8::IsValid(valid) || Utf8::Join(Utf8::Split(text)) != valid) std::abort();
  if (Utf8::Split(text).size() != Utf8::Length(text)) std::abort();
  const std::string printable = Utf8::Printable(text, 16);
  // Printing a second time must change nothing.
  if (!Utf8::IsValid(printable) || Utf8::Length(printable) > 16 || Utf8::Printable(printable, 16) != printable)
    std::abort();
  // These results are dropped; the calls only have to survive the bytes.
  Utf8::Upper(text);
  Utf8::Lower(text);
  Utf8::Composed(text);
  Utf8::WithoutMarks(text);

  // The spans cover the text exactly, in order.
  size_t at = 0;
  for (const TextSpan& span : EmojiText::Split(text)) {
    // Comparing pointers proves that spans view the input itself, without gaps or copies.
    if (span.text.data() != text.data() + at || span.text.empty()) std::abort();
    at += span.text.size();
  }
  if (at != text.size()) std::abort();
  for (size_t i = 0; i < text.size();) {
    const size_t before = i;
    EmojiText::Decode(text, i);
    if (i <= before || i > text.size()) std::abort();
  }
  return 0;
}
