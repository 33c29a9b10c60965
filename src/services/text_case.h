// TextCase: upper and lower case of UTF-8 text, letter by letter (accented letters included:
// "árbol" -> "ÁRBOL"). Letters whose case form is longer (ß) keep their own form. Invalid UTF-8
// is copied as it is.
#pragma once

#include <string>
#include <string_view>

class TextCase {
 public:
  static std::string Upper(std::string_view text);
  static std::string Lower(std::string_view text);

 private:
  static std::string Map(std::string_view text, bool upper);
};
