// RawConversion: raw records into the drawings table. Keeps the records whose word has at most
// 12 characters, that the dataset's recogniser identified and that have a stroke with a point,
// and groups them under the upper-cased word in the order they arrive.
#pragma once

#include <cstddef>
#include <string_view>

#include "drawing/drawings_table.h"
#include "drawing/json_draw_data.h"
#include "drawing/raw_drawings_reader.h"
#include "drawing/read_result.h"

class RawConversion {
 public:
  static constexpr size_t kMaxWordLength = 12;

  static bool Keeps(const JsonDrawData& record);
  static bool HasStrokes(const JsonDrawData& record);
  // Converts the record into the table when it passes; returns whether it did.
  bool Add(JsonDrawData&& record);
  // Adds every record of one raw drawings file; call once per file, in order.
  ReadResult<RawDrawingsReader::Report> AddText(std::string_view text, std::string_view source);

  const DrawingsTable& table() const { return _table; }
  DrawingsTable TakeTable() { return std::move(_table); }
  size_t kept() const { return _kept; }
  size_t tooLong() const { return _tooLong; }
  size_t notRecognized() const { return _notRecognized; }
  size_t noStrokes() const { return _noStrokes; }

 private:
  DrawingsTable _table;
  size_t _kept = 0;
  size_t _tooLong = 0;
  size_t _notRecognized = 0;
  size_t _noStrokes = 0;
};
