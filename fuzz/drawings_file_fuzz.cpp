// Drawings files from any bytes: reading never crashes, a table that reads keeps the stroke
// invariants, and writing it reads back to the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drawing/drawings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto table = DrawingsFile::Parse(text, "fuzz");
  if (!table.ok()) {
    if (table.error().empty()) std::abort();
    return 0;
  }
  for (const DrawingsTable::Entry& entry : *table) {
    if (entry.second.empty()) std::abort();
    for (const DrawData& d : entry.second) {
      for (const StrokeData& s : d.drawing) {
        if (s.x.size() != s.y.size()) std::abort();
        if (s.t && !s.t->empty() && s.t->size() != s.x.size()) std::abort();
      }
    }
  }
  auto again = DrawingsFile::Parse(DrawingsFile::Serialize(*table), "fuzz again");
  if (!again.ok() || !(*again == *table)) std::abort();
  return 0;
}
