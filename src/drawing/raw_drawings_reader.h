// RawDrawingsReader: raw drawings files, records in the public Quick, Draw! dataset's layout,
// either a JSON array of records or one record a line (the dataset's own .ndjson files). The
// first character that is not white space tells them apart: '[' or '{'.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/json_draw_data.h"
#include "drawing/read_result.h"

class RawDrawingsReader {
 public:
  struct Report {
    size_t read = 0;
    // One message per record that could not be read, naming the source and the record.
    std::vector<std::string> skipped;
  };
  using RecordSink = std::function<void(JsonDrawData&&)>;

  // Hands every readable record to `sink` in file order and skips the others. Fails only when
  // the text as a whole is not a raw drawings file (not JSON, or neither form).
  static ReadResult<Report> Read(std::string_view text, std::string_view source,
                                 const RecordSink& sink);
};
