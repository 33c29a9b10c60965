// CSVReader: the game's comma-separated tables (texts, words, challenge titles).
//
// Rules, kept exactly because the data files are written against them:
// - lines end at "\r\n", "\n\r", "\n" or "\r" (tried in that order at each position);
// - fewer than two lines give no rows; line 0 is the header, its names taken as they are;
// - a line is cut at every comma followed by an even number of double quotes up to the end of
//   the line, so commas inside a quoted cell do not cut; a quote cannot be escaped;
// - a line with no fields or an empty first field is skipped;
// - a cell loses every leading and every trailing double quote, then every backslash anywhere;
//   it is then a whole number if it reads fully as a 32-bit integer, else a decimal number if it
//   reads fully as a single-precision number, else text;
// - only the columns both the header and the line have are stored.
// The cutting is hand-written (linear, no recursion) and is checked against the two regular
// expressions "\r\n|\n\r|\n|\r" and ,(?=(?:[^"]*"[^"]*")*(?![^"]*")) by the tests and the fuzzer.
#pragma once

#include <string_view>
#include <vector>

#include "services/csv_row.h"
#include "services/csv_value.h"

class CSVReader {
 public:
  static std::vector<CSVRow> Read(std::string_view text);

  // The steps, for tests and tools. Pieces point into the argument.
  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string_view> SplitFields(std::string_view line);
  static CSVValue ReadValue(std::string_view field);

 private:
  static bool ReadInt(std::string_view s, int& out);
  static bool ReadFloat(std::string_view s, float& out);
};
