// Raw drawings files (JSON array or one record a line) from any bytes: reading and converting
// never crash, every record is either handed on or reported, and the table keeps its invariants.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drawing/raw_conversion.h"
#include "platform/core/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RawConversion conversion;
  auto report = conversion.AddText(text, "fuzz");
  if (!report.ok()) {
    if (report.error().empty()) std::abort();
    return 0;
  }
  if (report->read != conversion.kept() + conversion.tooLong() + conversion.notRecognized()) {
    std::abort();
  }
  for (const DrawingsTable::Entry& entry : conversion.table()) {
    if (entry.second.empty() || Utf8::Length(entry.first) > RawConversion::kMaxWordLength) {
      std::abort();
    }
    for (const DrawData& d : entry.second) {
      if (d.word != entry.first || !d.recognized) std::abort();
      for (const StrokeData& s : d.drawing) {
        if (s.x.size() != s.y.size()) std::abort();
      }
    }
  }
  return 0;
}
