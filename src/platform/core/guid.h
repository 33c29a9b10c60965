// Guid: random unique identifiers in the usual 36-character text form.
#pragma once

#include <string>

class Guid {
 public:
  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx": lower-case hexadecimal, version 4, drawn from the
  // shared Random, so a seeded run hands out the same identifiers.
  static std::string NewGuid();
};
