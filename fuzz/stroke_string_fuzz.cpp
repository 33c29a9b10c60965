// Stroke strings from any bytes: reading never crashes, and whatever reads writes back to text
// that reads as the same strokes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drawing/stroke_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto strokes = StrokeString::Read(text, "fuzz");
  if (!strokes.ok()) {
    if (strokes.error().empty()) std::abort();
    return 0;
  }
  for (const StrokeData& s : *strokes) {
    if (s.x.empty() || s.x.size() != s.y.size()) std::abort();
  }
  auto again = StrokeString::Read(StrokeString::Write(*strokes), "fuzz again");
  if (!again.ok() || *again != *strokes) std::abort();
  return 0;
}
