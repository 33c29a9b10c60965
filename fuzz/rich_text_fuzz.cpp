// Fuzzes the rich-text parser. Links point into the link list, and a player's text escaped into
// markup reads back exactly as typed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ui/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RichParse parse = RichText::Parse(text);
  for (const RichRun& run : parse.runs) {
    if (run.link >= static_cast<int>(parse.links.size()) || run.link < -1) std::abort();
    if (run.lineBreak && !run.text.empty()) std::abort();
  }
  RichText::Strip(text);
  if (RichText::Strip(RichText::Escape(text)) != text) std::abort();
  if (!RichText::Parse(RichText::Escape(text)).links.empty()) std::abort();
  return 0;
}
