// TextPlace: a byte offset in a text told as a line and column, for error messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct TextPlace {
  size_t line = 1;    // from 1
  size_t column = 1;  // from 1, in bytes
  size_t offset = 0;  // from 0

  // An offset past the end is clamped to the end.
  static TextPlace At(std::string_view text, size_t offset);
  // "line 3, column 9"
  std::string ToString() const;
};
