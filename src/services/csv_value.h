// CSVValue: one cell of a table as the reader stored it: a whole number, a decimal number or text.
// The cell's text (after unquoting) is kept for every kind, so a table that needs text can use a
// cell that happens to read as a number exactly as it was written.
#pragma once

#include <string>

struct CSVValue {
  enum class Kind { Int, Float, Text };

  Kind kind = Kind::Text;
  int intValue = 0;
  float floatValue = 0;
  std::string text;

  bool isText() const { return kind == Kind::Text; }
};
