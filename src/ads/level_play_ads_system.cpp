/*
 * Runs banners, interstitials and rewarded ads through the LevelPlay SDK. Initialize passes the
 * child-directed tag and the consent to the SDK, copies the banner's position and size from the
 * manager, then starts the SDK; the ad events are subscribed once start-up completes. From then on
 * SDK events are logged or passed to the common handlers, while RequestDueAds asks for the
 * full-screen ads whose turn has come. The banner wish in m_showBanner is kept through start-up,
 * so a banner wanted early is requested when the SDK is ready.
 */
#include "ads/level_play_ads_system.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_manager.h"
#include "platform/sdk/device_screen.h"

namespace Orvalis {

namespace {
constexpr AdLogContext kGeneral = AdLogContext::GENERAL;
constexpr AdLogContext kBanner = AdLogContext::BANNER;

std::string Trim(const std::string& s) {
  const char* space = " \t\n\r\f\v";
  const size_t first = s.find_first_not_of(space);
  // A blank string ends here, since substr would throw on a start of npos. Otherwise " key\n" has
  // first 1 and last 3, so 3 characters are kept: "key".
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}
}  // namespace

LevelPlay::BannerSize LevelPlayAdsSystem::SdkSize(BannerSize size) {
  switch (size) {
    case BannerSize::BANNER:
      return LevelPlay::BannerSize::BANNER;
    case BannerSize::LARGE:
      return LevelPlay::BannerSize::LARGE;
    case BannerSize::RECTANGLE:
      return LevelPlay::BannerSize::RECTANGLE;
    // SMART and any unlisted value share this branch, the same fallback as in BannerHeightPoints,
    // so the size requested and the height reported stay in step.
    default:
      return LevelPlay::BannerSize::SMART;
  }
}

int LevelPlayAdsSystem::BannerHeightPoints(BannerSize size) {
  switch (size) {
    case BannerSize::BANNER:
      return 50;
    case BannerSize::LARGE:
      return 90;
    case BannerSize::RECTANGLE:
      return 250;
    default:
      break;
  }
  // k is the screen's density as a whole number. At 400 dpi, 2.5 becomes 2 and the limit is 1440
  // pixels: a height of 2400 gives 90, one of 1280 gives 50.
  const double k = std::nearbyint(DeviceScreen::Dpi() / 160.0);  // halves to the even neighbour
  return DeviceScreen::Height() > 720.0 * k ? 90 : 50;
}

void LevelPlayAdsSystem::Initialize() {
  AdsManager* manager = Manager();
  if (!manager) return;
  const bool childDirected = manager->LevelPlayTagForChildDirectedTreatment();
  if (childDirected) LevelPlay::Sdk::SetMetaData("is_deviceid_optout", "true");
  LevelPlay::Sdk::SetMetaData("is_child_directed", childDirected ? "true" : "false");
  if (m_mediatedNetworksUserConsent) m_mediatedNetworksUserConsent->Invoke();  // never set here
  // Consent is the tag's opposite: a child-directed app sends false. It is set before Init, like
  // the metadata.
  LevelPlay::Sdk::SetConsent(!childDirected);
  ResetCommonRequestTimes();
  m_bannerPosition = manager->LevelPlayBannerPosition();
  m_bannerSize = manager->LevelPlayBannerSize();
  RaiseAllFormatsUnavailable();
  // A repeat call after start-up still refreshes the consent and banner settings above, but does
  // not start the SDK again.
  if (!m_isSDKInitialized) {
    Log("Initializing LevelPlay SDK...", kGeneral);
    // Subscribed before Init, so that a completion raised during that call is not missed.
    m_initCompleted = LevelPlay::Sdk::OnInitCompleted.Subscribe([this] { OnInitCompleted(); });
    LevelPlay::Sdk::Init(Trim(manager->LevelPlayAppKey()));
  }
}

void LevelPlayAdsSystem::OnInitCompleted() {
  m_initCompleted.Unsubscribe();
  SubscribeAdEvents();
  Log("[OnLevelPlayInitializedEvent]: version " + LevelPlay::Sdk::PluginVersion(), kGeneral);
  m_isSDKInitialized = true;
  if (m_showBanner) ShowBanner(false);
  LevelPlay::Sdk::ValidateIntegration();
  // Raised last: listeners find the ad events subscribed and the initialized flag set.
  OnSDKInitialized.Raise();
}

void LevelPlayAdsSystem::SubscribeAdEvents() {
  using LevelPlay::Sdk;
  auto& e = m_sdkEvents;
  // Starts from an empty list, so it holds one set of subscriptions even if this runs again.
  e.clear();
  e.push_back(Sdk::OnImpressionDataReady.Subscribe(
      [](LevelPlay::ImpressionData data) { OnImpressionDataReady.Raise(data); }));

  e.push_back(Sdk::OnBannerLoaded.Subscribe([this] { HandleBannerLoaded(); }));
  e.push_back(Sdk::OnBannerLoadFailed.Subscribe(
      [this](LevelPlay::ErrorInfo error) { HandleBannerFailedToLoad(error.description); }));
  e.push_back(Sdk::OnBannerClicked.Subscribe([this] {
    Log("[Banner.OnAdClickedEvent]", kBanner);
    OnBannerClicked.Raise();
  }));
  e.push_back(Sdk::OnBannerScreenPresented.Subscribe(
      [this] { Log("[Banner.OnAdScreenPresentedEvent]", kBanner); }));
  e.push_back(Sdk::OnBannerScreenDismissed.Subscribe(
      [this] { Log("[Banner.OnAdScreenDismissedEvent]", kBanner); }));
  e.push_back(Sdk::OnBannerLeftApplication.Subscribe(
      [this] { Log("[Banner.OnAdLeftApplicationEvent]", kBanner); }));

  e.push_back(Sdk::OnInterstitialReady.Subscribe(
      [this] { HandleInterstitialLoaded("[Interstitial.OnAdReadyEvent]"); }));
  e.push_back(Sdk::OnInterstitialLoadFailed.Subscribe([this](LevelPlay::ErrorInfo error) {
    HandleInterstitialFailedToLoad("[Interstitial.OnFailedToLoadEvent]: ", error.description);
  }));
  e.push_back(Sdk::OnInterstitialOpened.Subscribe(
      [this] { HandleInterstitialOpened("[Interstitial.OnAdOpenedEvent]"); }));
  // Only logged; the opened event above is the one that runs a handler for an ad on screen.
  e.push_back(Sdk::OnInterstitialShowSucceeded.Subscribe(
      [this] { Log("[Interstitial.OnAdShowSucceededEvent]", AdLogContext::INTERSTITIAL); }));
  e.push_back(Sdk::OnInterstitialShowFailed.Subscribe([this](LevelPlay::ErrorInfo error) {
    HandleInterstitialFailedToShow("[Interstitial.OnAdShowFailedEvent]: ", error.description);
  }));
  e.push_back(Sdk::OnInterstitialClosed.Subscribe(
      [this] { HandleInterstitialClosed("[Interstitial.OnClosedEvent]"); }));
  // A click also forces a new interstitial request, which a click on a rewarded ad does not.
  e.push_back(Sdk::OnInterstitialClicked.Subscribe([this] {
    HandleInterstitialClicked("[Interstitial.OnAdClickedEvent]");
    ForceRequestInterstitial();
  }));

  e.push_back(Sdk::OnRewardedVideoAvailable.Subscribe(
      [this] { HandleRewardedLoaded("[Rewarded.OnAdAvailable]"); }));
  // This event brings no error, so it is handled as a failed load with an empty reason.
  e.push_back(Sdk::OnRewardedVideoUnavailable.Subscribe(
      [this] { HandleRewardedFailedToLoad("[Rewarded.OnAdUnavailable]", ""); }));
  e.push_back(Sdk::OnRewardedVideoOpened.Subscribe(
      [this] { HandleRewardedOpened("[Rewarded.OnAdOpenedEvent]"); }));
  e.push_back(Sdk::OnRewardedVideoShowFailed.Subscribe([this](LevelPlay::ErrorInfo error) {
    HandleRewardedFailedToShow("[Rewarded.OnAdShowFailedEvent]: ", error.description);
  }));
  e.push_back(Sdk::OnRewardedVideoRewarded.Subscribe(
      [this](LevelPlay::Placement) { HandleRewardEarned("[Rewarded.OnAdRewardedEvent]"); }));
  e.push_back(Sdk::OnRewardedVideoClosed.Subscribe(
      [this] { HandleRewardedClosed("[Rewarded.OnAdClosedEvent]"); }));
  e.push_back(Sdk::OnRewardedVideoClicked.Subscribe(
      [this] { HandleRewardedClicked("[Rewarded.OnAdClickedEvent]"); }));
}

void LevelPlayAdsSystem::LoadBannerAd() {
  LevelPlay::Sdk::LoadBanner(SdkSize(m_bannerSize), m_bannerPosition);
}

float LevelPlayAdsSystem::GetBannerHeight() const {
  if (!IsUsingAdFormat(AdFormat::BANNER)) return 0;
  const float height = static_cast<float>(std::max(1, DeviceScreen::Height()));
  // Points become pixels at dpi / 160, here unrounded unlike k above, and then a share of the
  // screen height: 50 points at 320 dpi are 100 pixels, or 0.05 of a 2000 pixel screen. The height
  // is held to at least 1 so the division is never by zero.
  return static_cast<float>(BannerHeightPoints(m_bannerSize)) * (DeviceScreen::Dpi() / 160.0f) /
         height;
}

bool LevelPlayAdsSystem::IsInterstitialAdLoaded() const {
  return LevelPlay::Sdk::IsInterstitialReady();
}

bool LevelPlayAdsSystem::IsRewardedAdLoaded() const {
  return LevelPlay::Sdk::IsRewardedVideoAvailable();
}

void LevelPlayAdsSystem::RequestDueAds() {
  const AdsManager* m = Manager();
  if (!m) return;
  // Each format is judged on its own last request time, interval, loaded state and showing flag,
  // so one can be requested while the other waits.
  if (IsRequestDue(AdFormat::INTERSTITIAL, m_lastTimeInterAdRequested,
                   m->TimeBetweenInterAdRequests(), IsInterstitialAdLoaded(),
                   m_interstitialShowing))
    RequestInterstitial();
  if (IsRequestDue(AdFormat::REWARDED, m_lastTimeRewardedAdRequested,
                   m->TimeBetweenRewardedAdRequests(), IsRewardedAdLoaded(), m_rewardedShowing))
    RequestRewarded();
}

}  // namespace Orvalis
