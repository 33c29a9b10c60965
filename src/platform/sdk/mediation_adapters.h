// The consent calls of the three networks the first ads SDK mediates (AppLovin, Pangle, Meta
// Audience Network), as their adapters take them.
//
// Desktop stand-in: each call logs what the network was told and keeps it, so tests and the log
// show what a phone build would pass on. Nothing is sent anywhere. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace MobileAds::Mediation {

class AppLovin {
 public:
  static void SetHasUserConsent(bool hasConsent);
  static std::optional<bool> HasUserConsent();  // none until told
};

class Pangle {
 public:
  static void SetGDPRConsent(int consent);  // 1: consented, 0: not
  static std::optional<int> GDPRConsent();
};

class AudienceNetwork {
 public:
  // An empty list: no limited data use.
  static void SetDataProcessingOptions(const std::vector<std::string>& options);
  static std::optional<std::vector<std::string>> DataProcessingOptions();
};

// Forgets everything told so far (a test's fresh device).
void ResetConsents();

}  // namespace MobileAds::Mediation
