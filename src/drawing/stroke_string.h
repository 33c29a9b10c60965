// StrokeString: the compact text form of the authors' drawings.
//
//   1,5|2#3|4,25@2%7|8@0     two strokes: (1.5, 2) (3, 4.25) in colour 2, then (7, 8) in colour 0
//
// Strokes are split by '%', a stroke's points from its colour by '@', points by '#', x from y by
// '|'. Numbers use a decimal comma whatever the process locale. A piece after a second '@' or a
// second '|' is ignored; every other piece must be there and not be empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/read_result.h"
#include "drawing/stroke_data.h"

class StrokeString {
 public:
  // Strokes with x, y and colour, and an empty t. `source` names the text in error messages.
  static ReadResult<std::vector<StrokeData>> Read(std::string_view text,
                                                  std::string_view source = "stroke string");
  // The inverse of Read for strokes with at least one point; strokes without points are left
  // out, as the form has no way to say them.
  static std::string Write(const std::vector<StrokeData>& strokes);
};
