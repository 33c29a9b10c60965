// Drawings files from any bytes: reading never crashes, reading word by word (on one thread or
// several) gives what reading the whole gives, a table that reads keeps the stroke invariants, and writing it reads back to
// the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drawing/drawings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto table = DrawingsFile::Parse(text, "fuzz");
  // Word by word or as one document, the same table or the same error.
  auto split = DrawingsFile::ParseSplit(text, "fuzz");
  auto shared = DrawingsFile::ParseSplit(text, "fuzz", 3);
  auto whole = DrawingsFile::ParseWhole(text, "fuzz");
  for (const auto* other : {&table, &split, &shared}) {
    if (other->ok() != whole.ok()) std::abort();
    if (!whole.ok() && other->error() != whole.error()) std::abort();
    if (whole.ok() && !(**other == *whole)) std::abort();
  }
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
