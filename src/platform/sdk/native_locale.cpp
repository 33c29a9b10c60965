/*
 * Works out the device's country: a bridge state other than Available ends the answer early, then
 * an override wins, then the environment is read. Locale text and overrides both pass through
 * Normalised(), so a reported country is empty or one to three upper-case letters or digits.
 */
#include "platform/sdk/native_locale.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/log.h"

namespace {
std::optional<std::string> gOverride;
NativeLocale::Bridge gBridge = NativeLocale::Bridge::Available;

bool IsCodeCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
}  // namespace

NativeLocale::Result NativeLocale::GetDefault() {
  Result result;
  result.bridge = gBridge;
  switch (gBridge) {
    case Bridge::Failing:
      result.error = "the native bridge did not answer";
      return result;
    case Bridge::ClassMissing:
    case Bridge::NoDefaultLocale:
      return result;
    case Bridge::Available:
      break;
  }
  if (gOverride) {
    result.country = *gOverride;
    return result;
  }
  // The first variable that is set and not empty decides, even without a region: LC_ALL=C with
  // LANG=de_DE reports no country.
  for (const char* variable : {"LC_ALL", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      result.country = CountryOf(value);
      break;
    }
  }
  return result;
}

void NativeLocale::SetCountryOverride(std::optional<std::string> country) {
  if (!country) {
    gOverride.reset();
    return;
  }
  gOverride = Normalised(*country);
  // An empty override asks for no country, so it gives no warning.
  if (gOverride->empty() && !country->empty())
    Log::Warning("NativeLocale: \"" + *country + "\" is not a country code; no country is used");
}

void NativeLocale::SimulateBridge(Bridge bridge) { gBridge = bridge; }

std::string NativeLocale::CountryOf(std::string_view locale) {
  const size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return "";
  std::string_view region = locale.substr(underscore + 1);
  // Without a suffix the search gives npos and the whole rest is kept; "sr_RS@latin" gives "RS".
  region = region.substr(0, region.find_first_of(".@"));
  return Normalised(region);
}

std::string NativeLocale::Normalised(std::string_view country) {
  if (country.empty() || country.size() > 3) return "";
  std::string out;
  for (char c : country) {
    if (!IsCodeCharacter(c)) return "";
    out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return out;
}
