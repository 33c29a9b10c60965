// NativeLocale: the device's default locale, as the phone's native bridge reports it.
//
// Desktop stand-in. The country is the region part of LC_ALL, else of LANG ("de_DE.UTF-8" gives
// "DE"), in upper case as a phone reports it; a locale without a region ("C", "POSIX", "en")
// reports an empty country. SetCountryOverride (the --country option) takes the place of the
// environment. Tests can make the bridge fail in the ways a phone's can: the locale class is
// missing, there is no default locale, or the call fails outright. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class NativeLocale {
 public:
  enum class Bridge { Available, ClassMissing, NoDefaultLocale, Failing };

  struct Result {
    Bridge bridge = Bridge::Available;
    std::string country;  // set only when bridge is Available; may be empty
    std::string error;    // set only when bridge is Failing
  };

  static Result GetDefault();

  // nullopt: read the environment again. A value that is not a country code (one to three
  // letters or digits) is logged and reported as an empty country.
  static void SetCountryOverride(std::optional<std::string> country);
  // Tests: how the bridge answers from now on (Available by default).
  static void SimulateBridge(Bridge bridge);

  // The region of a POSIX locale name, upper case; empty when it has none.
  static std::string CountryOf(std::string_view locale);

 private:
  static std::string Normalised(std::string_view country);
};
