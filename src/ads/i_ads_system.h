// IAdsSystem: one ad network's SDK behind the one contract the ads manager drives.
//
// An ad system is a component that the manager adds to its own object, once per run. It reads its
// settings only through the manager's accessors and reports only through its class-level events
// (AdsSystemEvents). No operation throws; a refusal is a log line.
#pragma once

#include "ads/ads_enums.h"
#include "platform/core/component.h"

namespace Orvalis {

class IAdsSystem : public Component {
 public:
  virtual AdNetwork NetworkName() const = 0;  // fixed at construction

  // Prepares and starts the SDK; called once by the manager.
  virtual void Initialize() = 0;
  // True once the SDK reported that its start-up is complete.
  virtual bool IsSDKInitialized() const = 0;
  // The banner wish: true while the app wants a banner.
  virtual bool ShouldShowBanner() const = 0;
  virtual bool IsBannerShowing() const = 0;
  // The banner's height as a fraction of the screen height; 0 when banners are not in use.
  virtual float GetBannerHeight() const = 0;
  // Records the wish and requests a banner when possible.
  virtual void ShowBanner(bool collapsible) = 0;
  virtual void HideBanner() = 0;  // same as DestroyBanner()
  // Drops the wish and removes the banner.
  virtual void DestroyBanner() = 0;
  // True when ShowInterstitialAd() would show an ad now.
  virtual bool WillInterstitialBeShown() const = 0;
  virtual bool IsInterstitialAdLoaded() const = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual bool IsRewardedAdLoaded() const = 0;
  virtual void ShowRewarded() = 0;
};

}  // namespace Orvalis
