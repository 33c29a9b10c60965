// SystemLanguage: the device's language, as its two-letter ISO 639-1 code in lower case ("fr").
//
// Desktop stand-in for the phone's system language: the first of LANGUAGE (its first entry),
// LC_ALL, LC_MESSAGES and LANG that is set and not empty, cut to its first two letters. "C",
// "POSIX" and anything that does not start with two letters give an empty code.
#pragma once

#include <string>

class SystemLanguage {
 public:
  static std::string Code();
};
