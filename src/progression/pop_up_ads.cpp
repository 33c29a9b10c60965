/*
 * Sends each request to its hook if one is set, otherwise to the ads facade if there is one.
 */
#include "progression/pop_up_ads.h"

#include <utility>

#include "ads/ads_central.h"
#include "platform/core/log.h"

void PopUpAds::ShowRewarded(std::function<void()> reward) {
  if (showRewarded) {
    // Just one branch runs, so the reward is moved from once and handed to a single receiver.
    showRewarded(std::move(reward));
  } else if (AdsCentral* ads = AdsCentral::instance.get()) {
    ads->ShowRewarded(std::move(reward));
  } else {
    Log::Info("PopUpAds: no ads service, so no rewarded ad");
  }
}

void PopUpAds::PauseInternally() {
  if (pauseInternally) {
    pauseInternally();
  } else if (AdsCentral* ads = AdsCentral::instance.get()) {
    ads->PauseInternally();
  }
}
