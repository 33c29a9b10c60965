/*
 * The setters write to the log and to one process-wide record, where a later call replaces the
 * earlier value; the getters copy values back out of that record.
 */
#include "platform/sdk/mediation_adapters.h"

#include "platform/core/log.h"

namespace MobileAds::Mediation {
namespace {
// An empty optional means the network was not told at all, which differs from being told false, 0
// or an empty list.
struct Told {
  std::optional<bool> appLovin;
  std::optional<int> pangle;
  std::optional<std::vector<std::string>> audienceNetwork;
};
Told& State() {
  static Told told;
  return told;
}
}  // namespace

void AppLovin::SetHasUserConsent(bool hasConsent) {
  State().appLovin = hasConsent;
  Log::Info(std::string("[Mediation] AppLovin: user consent ") + (hasConsent ? "true" : "false"));
}

std::optional<bool> AppLovin::HasUserConsent() { return State().appLovin; }

void Pangle::SetGDPRConsent(int consent) {
  State().pangle = consent;
  Log::Info("[Mediation] Pangle: GDPR consent " + std::to_string(consent));
}

std::optional<int> Pangle::GDPRConsent() { return State().pangle; }

void AudienceNetwork::SetDataProcessingOptions(const std::vector<std::string>& options) {
  State().audienceNetwork = options;
  std::string list;
  for (const std::string& o : options) list += (list.empty() ? "" : ", ") + o;
  Log::Info("[Mediation] Meta Audience Network: data processing options [" + list + "]");
}

std::optional<std::vector<std::string>> AudienceNetwork::DataProcessingOptions() {
  return State().audienceNetwork;
}

// Assigning a fresh record empties all three optionals at once.
void ResetConsents() { State() = Told{}; }

}  // namespace MobileAds::Mediation
