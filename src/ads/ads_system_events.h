// AdsSystemEvents<Network>: the class-level events every ad system offers. A system derives from
// AdsSystemEvents<itself>, so AdmobAdsSystem::OnBannerLoaded and LevelPlayAdsSystem::OnBannerLoaded
// are two different events, each raised on the main thread. AdEventRefs lets the shared rules
// (AdsSystemBase) raise the events of whichever system they run in.
#pragma once

#include <string>

#include "ads/ad_format.h"
#include "ads/ad_log_context.h"
#include "platform/core/event.h"

namespace Orvalis {

template <class Network>
class AdsSystemEvents {
 public:
  static inline Event<> OnSDKInitialized;
  static inline Event<std::string, AdLogContext> OnLogSent;
  static inline Event<> OnBannerLoaded;
  static inline Event<> OnBannerFailedToLoad;
  static inline Event<> OnBannerShown;
  static inline Event<> OnBannerClicked;
  static inline Event<> OnInterstitialLoaded;
  static inline Event<> OnInterstitialClosed;
  static inline Event<> OnInterstitialClicked;
  static inline Event<> OnRewardEarned;
  static inline Event<> OnRewardedLoaded;
  static inline Event<> OnRewardedClicked;
  // format became available (true) or stopped being available (false)
  static inline Event<AdFormat, bool> OnAdStateChanged;
  // format, requests, fills, noFills: after every change of that format's counters
  static inline Event<AdFormat, int, int, int> OnMetricsUpdated;
};

struct AdEventRefs {
  Event<>& OnSDKInitialized;
  Event<std::string, AdLogContext>& OnLogSent;
  Event<>& OnBannerLoaded;
  Event<>& OnBannerFailedToLoad;
  Event<>& OnBannerShown;
  Event<>& OnBannerClicked;
  Event<>& OnInterstitialLoaded;
  Event<>& OnInterstitialClosed;
  Event<>& OnInterstitialClicked;
  Event<>& OnRewardEarned;
  Event<>& OnRewardedLoaded;
  Event<>& OnRewardedClicked;
  Event<AdFormat, bool>& OnAdStateChanged;
  Event<AdFormat, int, int, int>& OnMetricsUpdated;

  template <class Network>
  static AdEventRefs Of() {
    using E = AdsSystemEvents<Network>;
    return {E::OnSDKInitialized,      E::OnLogSent,        E::OnBannerLoaded,
            E::OnBannerFailedToLoad,  E::OnBannerShown,    E::OnBannerClicked,
            E::OnInterstitialLoaded,  E::OnInterstitialClosed, E::OnInterstitialClicked,
            E::OnRewardEarned,        E::OnRewardedLoaded, E::OnRewardedClicked,
            E::OnAdStateChanged,      E::OnMetricsUpdated};
  }
};

}  // namespace Orvalis
