// LevelPlayAdsSystem: the ad system of the second network (RUSSIA), on the LevelPlay SDK.
//
// Banners, interstitials and rewarded ads under the common rules of AdsSystemBase; no rewarded
// interstitial, no app-open ad, no unit tiers, no tracking of the app's own pauses. Metadata and
// consent follow the child-directed tag. The SDK raises its events on the main thread and they
// are handled at once.
#pragma once

#include <vector>

#include "ads/ads_system_base.h"
#include "ads/ads_system_events.h"
#include "platform/core/event.h"
#include "platform/sdk/level_play_sdk.h"

namespace Orvalis {

class LevelPlayAdsSystem : public AdsSystemBase, public AdsSystemEvents<LevelPlayAdsSystem> {
 public:
  enum class BannerSize : int32_t { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };

  static inline Event<LevelPlay::ImpressionData> OnImpressionDataReady;

  LevelPlayAdsSystem() : AdsSystemBase(AdEventRefs::Of<LevelPlayAdsSystem>()) {}

  // IAdsSystem
  AdNetwork NetworkName() const override { return AdNetwork::LEVELPLAY; }
  void Initialize() override;
  bool ShouldShowBanner() const override { return m_showBanner; }
  float GetBannerHeight() const override;
  bool IsInterstitialAdLoaded() const override;
  bool IsRewardedAdLoaded() const override;

  // Height in points of a size on this screen (any value not listed counts as SMART).
  static int BannerHeightPoints(BannerSize size);
  static LevelPlay::BannerSize SdkSize(BannerSize size);

 protected:
  void RecordBannerWish(bool) override { m_showBanner = true; }  // never collapsible
  void ClearBannerWish() override { m_showBanner = false; }
  void LoadBannerAd() override;
  void ShowLoadedBannerAd() override { MarkBannerShown(); }  // the SDK shows what it loaded
  void DestroyBannerAd() override { LevelPlay::Sdk::DestroyBanner(); }
  void LoadInterstitialAd() override { LevelPlay::Sdk::LoadInterstitial(); }
  void LoadRewardedAd() override { LevelPlay::Sdk::LoadRewardedVideo(); }
  void PresentInterstitial() override { LevelPlay::Sdk::ShowInterstitial(); }
  void PresentRewarded() override { LevelPlay::Sdk::ShowRewardedVideo(); }
  void RequestDueAds() override;

 private:
  void OnInitCompleted();
  void SubscribeAdEvents();

  bool m_showBanner = false;
  LevelPlay::BannerPosition m_bannerPosition = LevelPlay::BannerPosition::BOTTOM;
  BannerSize m_bannerSize = BannerSize::SMART;
  Subscription m_initCompleted;
  std::vector<Subscription> m_sdkEvents;
};

}  // namespace Orvalis
