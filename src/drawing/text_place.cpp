#include "drawing/text_place.h"

TextPlace TextPlace::At(std::string_view text, size_t offset) {
  TextPlace place;
  place.offset = offset < text.size() ? offset : text.size();
  for (size_t i = 0; i < place.offset; ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

std::string TextPlace::ToString() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
