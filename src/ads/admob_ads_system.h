// AdmobAdsSystem: the ad system of the first network (REST_OF_WORLD), on the MobileAds SDK.
//
// Beyond the common rules of AdsSystemBase: the rewarded interstitial and the app-open ad (at
// launch and on every return to the app after the first), unit ids by ad phase (high-CPM ids in
// HIGH_CPM, normal-CPM ids otherwise; the published test ids in test mode), request extras
// ("npa" for child-directed treatment, "collapsible" for a collapsible banner), paid events, and
// the pauses the app causes itself, each of which suppresses exactly one app-open attempt.
//
// Every SDK callback is handed to the SDK's main-thread executor first; its work (log, state,
// events) runs there, on the main thread in a later frame.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_enums.h"
#include "ads/ads_system_base.h"
#include "ads/ads_system_events.h"
#include "platform/core/event.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace Orvalis {

class AdmobAdsSystem : public AdsSystemBase, public AdsSystemEvents<AdmobAdsSystem> {
 public:
  enum class BannerSize : int32_t { STANDARD = 0, ADAPTIVE = 1 };

  struct AdId {
    std::string m_highCPM;    // while the phase is HIGH_CPM
    std::string m_normalCPM;  // in every other case
  };

  // The network's published test units (Android).
  static constexpr const char* kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
  static constexpr const char* kTestRewardedInterstitialId =
      "ca-app-pub-3940256099942544/5354046379";
  static constexpr const char* kTestAppOpenId = "ca-app-pub-3940256099942544/9257395921";
  static constexpr double kAppOpenAdLifetimeHours = 4;

  // Events beyond the common fourteen.
  static inline Event<MobileAds::AdValue> OnPaidEvent;
  static inline Event<> OnRewardedInterstitialLoaded, OnRewardedInterstitialClicked;
  static inline Event<> OnAppOpenAdLoaded, OnAppOpenAdClosed, OnAppOpenAdClicked;

  // The UTC clock the app-open ad's lifetime is measured on (tests move it).
  std::function<std::chrono::system_clock::time_point()> utcNow = [] {
    return std::chrono::system_clock::now();
  };

  AdmobAdsSystem() : AdsSystemBase(AdEventRefs::Of<AdmobAdsSystem>()) {}

  // IAdsSystem
  AdNetwork NetworkName() const override { return AdNetwork::ADMOB; }
  void Initialize() override;
  bool ShouldShowBanner() const override { return m_currentBanner != BannerType::NONE; }
  float GetBannerHeight() const override;
  bool IsInterstitialAdLoaded() const override;
  bool IsRewardedAdLoaded() const override;

  BannerType GetCurrentBanner() const { return m_currentBanner; }
  bool IsRewardedInterstitialAdLoaded() const;
  void ShowRewardedInterstitial();
  bool IsAppOpenAdLoaded() const;
  void ShowAppOpenAd();
  void SetAppPausedInternally() { m_appPausedInternally = true; }
  void ForceRequestRewardedInterstitialAd();
  void ForceRequestAppOpenAd();

  // Read-only state (tests, the debug overlay).
  bool AppPausedInternally() const { return m_appPausedInternally; }
  const MobileAds::BannerView* BannerAd() const { return m_bannerAd.get(); }
  const std::string& InterstitialUnitRequested() const { return m_lastInterstitialUnit; }
  const MobileAds::AdRequest& LastRequest() const { return m_lastRequest; }

  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 protected:
  void RecordBannerWish(bool collapsible) override;
  void ClearBannerWish() override { m_currentBanner = BannerType::NONE; }
  void LoadBannerAd() override;
  void ShowLoadedBannerAd() override;
  void DestroyBannerAd() override;
  void LoadInterstitialAd() override;
  void LoadRewardedAd() override;
  void PresentInterstitial() override;
  void PresentRewarded() override;
  void BeforeInterstitialShow() override { m_appPausedInternally = true; }
  void BeforeRewardedShow() override { m_appPausedInternally = true; }
  void RequestDueAds() override;

 private:
  void OnSdkInitialized();
  MobileAds::AdRequest BuildRequest(bool collapsible);
  const std::string& ChooseTier(const AdId& id, AdLogContext context);
  MobileAds::AdSize BannerAdSize() const;
  void RequestRewardedInterstitial();
  void RequestAppOpenAd();
  // Hands an SDK callback to the main-thread executor; it runs only while this system lives.
  void OnMainThread(std::function<void(AdmobAdsSystem&)> work);
  void SubscribeBanner();
  void SubscribeInterstitial();
  void SubscribeRewarded();
  void SubscribeRewardedInterstitial();
  void SubscribeAppOpen();

  BannerType m_currentBanner = BannerType::NONE;
  MobileAds::AdPosition m_bannerPosition = MobileAds::AdPosition::Bottom;
  BannerSize m_bannerSize = BannerSize::ADAPTIVE;
  float m_lastTimeRewardedInterstitialAdRequested = 0;
  float m_lastTimeAppOpenAdRequested = 0;
  bool m_rewardedInterstitialShowing = false;
  MobileAds::ScreenOrientation m_appOpenAdOrientation = MobileAds::ScreenOrientation::Portrait;
  bool m_appOpenShowing = false;
  bool m_isShowingAppOpenAd = false;
  std::chrono::system_clock::time_point m_appOpenAdLoadTime{};
  bool m_appPausedInternally = false;
  bool m_appJustLaunchedPause = true;
  AdId m_interstitialID, m_bannerID;
  std::string m_rewardedID, m_rewardedInterstitialID, m_appOpenAdID;
  std::unique_ptr<MobileAds::BannerView> m_bannerAd;
  std::shared_ptr<MobileAds::InterstitialAd> m_interstitialAd;
  std::shared_ptr<MobileAds::RewardedAd> m_rewardedAd;
  std::shared_ptr<MobileAds::RewardedInterstitialAd> m_rewardedInterstitialAd;
  std::shared_ptr<MobileAds::AppOpenAd> m_appOpenAd;

  std::vector<Subscription> m_bannerEvents, m_interstitialEvents, m_rewardedEvents,
      m_rewardedInterstitialEvents, m_appOpenEvents;
  std::string m_lastInterstitialUnit;
  MobileAds::AdRequest m_lastRequest;
};

}  // namespace Orvalis
