#include "ads/mediated_networks_user_consent.h"

#include "platform/sdk/mediation_adapters.h"

void MediatedNetworksUserConsent::CanCollectUserData(bool canCollectUserData) {
  using namespace MobileAds::Mediation;
  AppLovin::SetHasUserConsent(canCollectUserData);
  Pangle::SetGDPRConsent(canCollectUserData ? 1 : 0);
  // Without consent Meta's options are left as they were.
  if (canCollectUserData) AudienceNetwork::SetDataProcessingOptions({});
}
