/*
 * Reduces the first locale variable that is set to a language code: "pt_BR.UTF-8" gives "pt".
 */
#include "platform/sdk/system_language.h"

#include <cctype>
#include <cstdlib>

std::string SystemLanguage::Code() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // This variable decides alone; later ones are not tried. A one-letter value fails on its
    // terminator, before value[2] is read.
    if (!letter(value[0]) || !letter(value[1])) return "";
    if (value[2] != '\0' && letter(value[2])) return "";  // "POSIX", three-letter codes
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(value[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(value[1])))};
  }
  return "";
}
