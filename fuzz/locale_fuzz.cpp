// Fuzzes the locale parsing: a locale name's region, a country override, a language name.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/sdk/native_locale.h"
#include "services/localization_manager.h"

namespace {
// Up to three capitals or digits pass, so "US", "419" and the empty string do, but "us" does not.
bool IsCountryCode(const std::string& s) {
  if (s.size() > 3) return false;
  // Unsigned, because a negative char passed to std::isupper is undefined behaviour.
  for (unsigned char c : s)
    if (!std::isupper(c) && !std::isdigit(c)) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser runs once, so only the first input sets the log level.
  static const bool quiet = [] {
    Log::SetConsoleLevel(LogLevel::Error);
    return true;
  }();
  (void)quiet;
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!IsCountryCode(NativeLocale::CountryOf(text))) std::abort();
  NativeLocale::SetCountryOverride(text);
  if (!IsCountryCode(NativeLocale::GetDefault().country)) std::abort();
  // Cleared so that one input's override does not carry into the next.
  NativeLocale::SetCountryOverride(std::nullopt);
  const LanguageCode l = LocalizationManager::StringToLanguage(text);
  // Whatever language the text gives, its name must parse back to it.
  if (LocalizationManager::StringToLanguage(LocalizationManager::LanguageToString(l)) != l) std::abort();
  LocalizationManager::SystemToLanguage(text);
  return 0;
}
