/*
 * Checks an address against the fixed list and the store page, and passes only a match on to the
 * platform. Open relies on IsOwn for the decision.
 */
#include "services/address_guard.h"

#include "platform/core/log.h"
#include "platform/sdk/address_opener.h"
#include "platform/sdk/app_identity.h"
#include "services/app_addresses.h"

std::string AddressGuard::StorePage() {
  return std::string(AppAddresses::kStorePagePrefix) + AppIdentity::kIdentifier;
}

bool AddressGuard::IsOwn(std::string_view address) {
  for (const char* own :
       {AppAddresses::kTerms, AppAddresses::kPrivacy, AppAddresses::kMakerPrivacy,
        AppAddresses::kDeveloperPage, AppAddresses::kFacebook, AppAddresses::kInstagram,
        AppAddresses::kTwitter, AppAddresses::kTikTok}) {
    // The whole text must match exactly: an added slash, a query or different letter case is
    // refused.
    if (address == own) return true;
  }
  return address == StorePage();
}

bool AddressGuard::Open(std::string_view address) {
  if (!IsOwn(address)) {
    Log::Warning("Not one of the game's own addresses, so it is not opened: \"" +
                 std::string(address) + "\"");
    return false;
  }
  // The result is the opener's own, so an accepted address can still give false.
  return AddressOpener::Open(address);
}
