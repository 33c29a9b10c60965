// ContactSheet: drawings laid out one word a row, each row labelled with its word, as a PNG.
// Drawings are in the 0..255 square with y upward; each fills one square cell.
#pragma once

#include <string>
#include <vector>

#include "drawing/drawings_table.h"

class ContactSheet {
 public:
  struct Layout {
    int cell = 160;   // pixels per drawing
    int perRow = 12;  // drawings shown per word, from the first
    int labelWidth = 300;
  };

  // Writes the words' rows to `png`. Empty on success, else a one-line reason.
  static std::string Write(const DrawingsTable& table, const std::vector<std::string>& words,
                           const Layout& layout, const std::string& png);
};
