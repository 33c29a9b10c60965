// AdsManager: the one entry point of the ads library.
//
// At start it detects the region from the device locale, adds that region's ad system to its own
// object (REST_OF_WORLD: AdmobAdsSystem, RUSSIA: LevelPlayAdsSystem), classifies the device by
// memory, restores the counted play time and derives the ad phase, keeps counting play time, and
// starts the network's SDK. Afterwards the app talks only to it: it forwards every operation to
// the ad system (holding banners, interstitials and app-open ads back while the phase is NO_ADS)
// and re-raises every event of the ad system as its own, so listeners never depend on the network.
//
// Sections: configuration (scene values, with their constructed defaults), run-time state,
// accessors for the ad systems, events, operations, lifecycle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_format.h"
#include "ads/ad_log_context.h"
#include "ads/admob_ads_system.h"
#include "ads/ads_enums.h"
#include "ads/level_play_ads_system.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/callback_list.h"

namespace Orvalis {

class IAdsSystem;

class AdsManager : public Component {
 public:
  // The phase timing, in seconds of counted play time.
  struct RemoteConfigStructure {
    int32_t TimeNoAds = 100;
    int32_t TimeHighCPM = 100;
    int32_t RAM_Limit_GB = 3;
    int32_t LowEndTimeNoAds = 750;
    int32_t LowEndTimeHighCPM = 750;

    int GetTimeNoAds(bool isLowMemoryDevice) const {
      return isLowMemoryDevice ? LowEndTimeNoAds : TimeNoAds;
    }
    int GetTimeHighCPM(bool isLowMemoryDevice) const {
      return isLowMemoryDevice ? LowEndTimeHighCPM : TimeHighCPM;
    }
  };

  // The counted play time, in seconds; never reset by the library.
  static constexpr const char* PLAYED_TIME_PPKEY = "q7Lm2xRv9TnA4cWb8ZkE1sY";
  static constexpr int kPlayTimeStep = 10;     // seconds counted per pass
  static constexpr float kBannerResetWait = 10;
  static constexpr const char* kDebuggerResource = "AdsManagerDebugger";

  // --- configuration (scene values) ---
  bool m_enableDebugger = false;
  float m_timeBetweenFullScreenAdShow = 30;
  bool m_useBanner = false;
  bool m_useInterstitial = false;
  bool m_useRewarded = false;
  bool m_useRewardedInterstitial = false;
  bool m_useAppOpenAd = false;
  float m_timeBetweenInterAdRequests = 60;
  float m_timeBetweenRewardedAdRequests = 20;
  bool m_admobTestMode = false;
  CallbackList<> m_admobMediatedNetworksUserConsent;
  MobileAds::TagForChildDirectedTreatment m_admobTagForChildDirectedTreatment =
      MobileAds::TagForChildDirectedTreatment::Unspecified;
  MobileAds::AdPosition m_admobBannerPosition = MobileAds::AdPosition::Bottom;
  AdmobAdsSystem::BannerSize m_admobBannerSize = AdmobAdsSystem::BannerSize::ADAPTIVE;
  float m_timeBetweenBannerAdRequests = 60;
  float m_timeBetweenRewardedInterstitialAdRequests = 20;
  MobileAds::ScreenOrientation m_appOpenAdOrientation = MobileAds::ScreenOrientation::Portrait;
  int m_appOpenAdFrequency = 2;
  float m_timeBetweenAppOpenAdRequests = 20;
  bool m_checkForAppOpenAdAtStartup = true;  // public state, cleared by the launch screen
  AdmobAdsSystem::AdId m_androidBannerID, m_androidInterstitialID;
  std::string m_androidRewardedID, m_androidRewardedInterstitialID, m_androidAppOpenAdID;
  AdmobAdsSystem::AdId m_iOSBannerID, m_iOSInterstitialID;  // an Android build never reads the iOS ids
  std::string m_iOSRewardedID, m_iOSRewardedInterstitialID, m_iOSAppOpenAdID, m_iOSLevelPlayAppKey;
  std::string m_androidLevelPlayAppKey;
  bool m_levelPlayTagForChildDirectedTreatment = false;
  LevelPlay::BannerPosition m_levelPlayBannerPosition = LevelPlay::BannerPosition::BOTTOM;
  LevelPlayAdsSystem::BannerSize m_levelPlayBannerSize = LevelPlayAdsSystem::BannerSize::SMART;

  // --- run-time state ---
  static inline AdsManager* Instance = nullptr;

  // --- accessors for the ad systems ---
  std::optional<Region> CurrentRegion() const { return m_currentRegion; }
  float TimeBetweenFullScreenAdShow() const { return m_timeBetweenFullScreenAdShow; }
  std::optional<AdPhase> CurrentAdPhase() const { return m_currentAdPhase; }
  bool UseBanner() const { return m_useBanner; }
  bool UseInterstitial() const { return m_useInterstitial; }
  bool UseRewarded() const { return m_useRewarded; }
  bool UseRewardedInterstitial() const { return m_useRewardedInterstitial; }
  bool UseAppOpenAd() const { return m_useAppOpenAd; }
  float TimeBetweenInterAdRequests() const { return m_timeBetweenInterAdRequests; }
  float TimeBetweenRewardedAdRequests() const { return m_timeBetweenRewardedAdRequests; }
  bool AdmobTestMode() const { return m_admobTestMode; }
  CallbackList<>& AdmobMediatedNetworksUserConsent() { return m_admobMediatedNetworksUserConsent; }
  MobileAds::TagForChildDirectedTreatment AdmobTagForChildDirectedTreatment() const {
    return m_admobTagForChildDirectedTreatment;
  }
  MobileAds::AdPosition AdmobBannerPosition() const { return m_admobBannerPosition; }
  AdmobAdsSystem::BannerSize AdmobBannerSize() const { return m_admobBannerSize; }
  float TimeBetweenBannerAdRequests() const { return m_timeBetweenBannerAdRequests; }
  float TimeBetweenRewardedInterstitialAdRequests() const {
    return m_timeBetweenRewardedInterstitialAdRequests;
  }
  MobileAds::ScreenOrientation AppOpenAdOrientation() const { return m_appOpenAdOrientation; }
  float TimeBetweenAppOpenAdRequests() const { return m_timeBetweenAppOpenAdRequests; }
  const AdmobAdsSystem::AdId& AdmobBannerID() const { return m_admobBannerID; }
  const AdmobAdsSystem::AdId& AdmobInterstitialID() const { return m_admobInterstitialID; }
  const std::string& AdmobRewardedID() const { return m_admobRewardedID; }
  const std::string& AdmobRewardedInterstitialID() const { return m_admobRewardedInterstitialID; }
  const std::string& AdmobAppOpenAdID() const { return m_admobAppOpenAdID; }
  const std::string& LevelPlayAppKey() const { return m_levelPlayAppKey; }
  bool LevelPlayTagForChildDirectedTreatment() const { return m_levelPlayTagForChildDirectedTreatment; }
  LevelPlay::BannerPosition LevelPlayBannerPosition() const { return m_levelPlayBannerPosition; }
  LevelPlayAdsSystem::BannerSize LevelPlayBannerSize() const { return m_levelPlayBannerSize; }

  // More state, read-only (tests, the debug overlay, the sandbox).
  IAdsSystem* AdsSystem() const;
  const RemoteConfigStructure& AdsInfo() const { return adsInfo; }
  bool IsLowMemoryDevice() const { return m_isLowMemoryDevice; }
  int LastStoredTime() const { return m_lastStoredTime; }
  BannerType CurrentBanner() const { return m_currentBanner; }
  bool IsBannerResetRunning() const { return m_isBannerResetRunning; }

  // --- events (each raised on the main thread) ---
  static inline Event<std::optional<AdPhase>> OnAdPhaseChanged;
  static inline Event<Region> OnRegionDetected;
  static inline Event<> OnSDKInitialized;
  static inline Event<MobileAds::AdValue> OnPaidEvent_Admob;
  static inline Event<LevelPlay::ImpressionData> OnPaidEvent_LevelPlay;
  static inline Event<std::string, AdLogContext> OnLogSent;
  static inline Event<> OnBannerLoaded, OnBannerFailedToLoad, OnBannerShown, OnBannerClicked;
  static inline Event<> OnInterstitialLoaded, OnInterstitialClosed, OnInterstitialClicked;
  static inline Event<> OnRewardEarned, OnRewardedLoaded, OnRewardedClicked;
  static inline Event<> OnRewardedInterstitialLoaded, OnRewardedInterstitialClicked;
  static inline Event<> OnAppOpenAdLoaded, OnAppOpenAdClosed, OnAppOpenAdClicked;
  static inline Event<AdFormat, bool> OnAdStateChanged;
  static inline Event<AdFormat, int, int, int> OnMetricsUpdated;

  // --- operations ---
  void ShowBanner(bool collapsible);
  void HideBanner();
  void DestroyBanner();
  bool IsBannerShowing() const;
  bool ShouldShowBanner() const;
  float GetBannerHeight() const;
  bool IsInterstitialAdLoaded() const;
  bool WillInterstitialBeShown() const;
  void ShowInterstitialAd();
  bool IsRewardedAdLoaded() const;
  void ShowRewarded();
  bool IsRewardedInterstitialAdLoaded() const;
  void ShowRewardedInterstitial();
  int GetAppOpenAdFrequency() const { return m_appOpenAdFrequency; }
  bool IsAppOpenAdLoaded() const;
  void ShowAppOpenAd();
  void SetAppPausedInternally();
  bool IsUsingAdFormat(AdFormat adFormat) const;
  static bool IsTablet();
  void Log(const std::string& text, AdLogContext context, bool showConsoleLog);

  // --- lifecycle ---
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine StartUp();
  bool DetectRegion();
  void CreateAdsSystem();
  void SetEffectiveIds();
  void SubscribeToAdsSystem();
  void ClassifyMemory();
  void StartPhase();
  Routine CountPlayTime();
  Routine BannerReset();
  bool HeldBackInNoAds() const { return m_currentAdPhase == AdPhase::NO_ADS; }
  AdmobAdsSystem* Admob() const;

  Ref<IAdsSystem> m_adsSystem;
  std::optional<Region> m_currentRegion;
  std::optional<AdPhase> m_currentAdPhase;
  RemoteConfigStructure adsInfo;
  bool m_isLowMemoryDevice = false;
  int m_lastStoredTime = 0;
  BannerType m_currentBanner = BannerType::NONE;
  bool m_isBannerResetRunning = false;
  AdmobAdsSystem::AdId m_admobBannerID, m_admobInterstitialID;
  std::string m_admobRewardedID, m_admobRewardedInterstitialID, m_admobAppOpenAdID,
      m_levelPlayAppKey;
  std::vector<Subscription> m_subscriptions;  // to the ad system's events
  bool m_isInstance = false;
};

}  // namespace Orvalis
