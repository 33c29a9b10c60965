/*
 * Runs the banner, interstitial and rewarded flows that ad networks share, leaving the SDK calls
 * to virtual hooks. Update calls RequestDueAds while the single request slot is free; a Request
 * method starts a load, takes the slot and counts the request, and the matching Handle step frees
 * the slot, raises events and counts a fill or no-fill. Interstitial and rewarded loads are spaced
 * by elapsed time, while a failed banner is retried by a coroutine. Requests and shows are refused
 * until m_isSDKInitialized is set.
 */
#include "ads/ads_system_base.h"

#include "ads/ads_manager.h"
#include "platform/core/time.h"

namespace Orvalis {

namespace {
constexpr AdLogContext kBanner = AdLogContext::BANNER;
constexpr AdLogContext kInter = AdLogContext::INTERSTITIAL;
constexpr AdLogContext kRewarded = AdLogContext::REWARDED;
}  // namespace

AdsManager* AdsSystemBase::Manager() const { return GetComponent<AdsManager>(); }

float AdsSystemBase::Now() const { return Time::time(); }

bool AdsSystemBase::IsUsingAdFormat(AdFormat format) const {
  const AdsManager* manager = Manager();
  return manager && manager->IsUsingAdFormat(format);
}

void AdsSystemBase::AddMetric(AdFormat format, Metrics::AdMetric metric) {
  Metrics& m = m_metrics[static_cast<size_t>(format)];
  m.AddMetric(metric);
  // Listeners get running totals, not the change: after two requests, one fill and one failure
  // they receive 2, 1, 1.
  m_events.OnMetricsUpdated.Raise(format, m.GetValue(Metrics::AdMetric::REQUEST),
                                  m.GetValue(Metrics::AdMetric::FILL),
                                  m.GetValue(Metrics::AdMetric::NOFILL));
}

void AdsSystemBase::Log(const std::string& text, AdLogContext context) {
  m_events.OnLogSent.Raise(text, context);
}

void AdsSystemBase::Update() {
  if (m_isSDKInitialized && !m_currentRequest) RequestDueAds();
}

bool AdsSystemBase::IsRequestDue(AdFormat format, float lastRequested, float interval, bool loaded,
                                 bool showing) const {
  // The comparison is strict: with an interval of 30 and a last request at 70, the format is not
  // due at 100 but is at 100.1. The slot is tested again because an earlier format in the same
  // RequestDueAds pass may just have taken it.
  return IsUsingAdFormat(format) && Now() - lastRequested > interval && !m_currentRequest &&
         !loaded && !showing;
}

// Negative times make the first interval count as already spent: with an interval of 30, the
// stored -30 gives 30.5 at half a second, which is due. Left at 0, the first request would wait a
// full interval.
void AdsSystemBase::ResetCommonRequestTimes() {
  const AdsManager* manager = Manager();
  if (!manager) return;
  m_lastTimeFullScreenAdShown = -manager->TimeBetweenFullScreenAdShow();
  m_lastTimeInterAdRequested = -manager->TimeBetweenInterAdRequests();
  m_lastTimeRewardedAdRequested = -manager->TimeBetweenRewardedAdRequests();
}

void AdsSystemBase::RaiseAllFormatsUnavailable() {
  for (AdFormat format : kAllAdFormats) m_events.OnAdStateChanged.Raise(format, false);
}

// Only moves the timestamp, so the slot, loaded and showing checks of IsRequestDue still apply. At
// time 100 with an interval of 30 it stores 70, which falls due once the clock passes 100.
void AdsSystemBase::ForceRequestInterstitial() {
  if (const AdsManager* manager = Manager())
    m_lastTimeInterAdRequested = Now() - manager->TimeBetweenInterAdRequests();
}

void AdsSystemBase::ForceRequestRewardedAd() {
  if (const AdsManager* manager = Manager())
    m_lastTimeRewardedAdRequested = Now() - manager->TimeBetweenRewardedAdRequests();
}

// ---------------------------------------------------------------------------------------------
// Banner

void AdsSystemBase::ShowBanner(bool collapsible) {
  if (!IsUsingAdFormat(AdFormat::BANNER)) {
    Log("Not using banners. Show banner cancelled", kBanner);
    return;
  }
  // The wish is recorded before the SDK and running checks, so a call that is cancelled below
  // still leaves it noted.
  RecordBannerWish(collapsible);
  Log("Banner ENABLED", kBanner);
  if (!m_isSDKInitialized) {
    Log("SDK not initialized. Show banner cancelled", kBanner);
    return;
  }
  if (m_isBannerSystemRunning) {
    Log("Banner already requested (banner system running). Show banner cancelled", kBanner);
    return;
  }
  RequestBanner();
}

void AdsSystemBase::RequestBanner() {
  if (!m_isSDKInitialized || m_isBannerSystemRunning) return;
  // Set before the load so that further ShowBanner calls are turned away. It stays set after a
  // successful load, until BannerRetry or DestroyBanner clears it.
  m_isBannerSystemRunning = true;
  Log("Requesting banner...", kBanner);
  LoadBannerAd();
  TakeSlot(AdFormat::BANNER);
  AddMetric(AdFormat::BANNER, Metrics::AdMetric::REQUEST);
}

void AdsSystemBase::HandleBannerLoaded() {
  Log("[Banner.OnLoadedEvent]", kBanner);
  AddMetric(AdFormat::BANNER, Metrics::AdMetric::FILL);
  m_isBannerLoaded = true;
  m_events.OnAdStateChanged.Raise(AdFormat::BANNER, true);
  FreeSlot(AdFormat::BANNER);
  m_events.OnBannerLoaded.Raise();
  ShowLoadedBannerAd();
}

void AdsSystemBase::MarkBannerShown() {
  m_isBannerShowing = true;
  m_events.OnBannerShown.Raise();
}

void AdsSystemBase::HandleBannerFailedToLoad(const std::string& error) {
  Log("[Banner.OnFailedToLoadEvent]: " + error, kBanner);
  AddMetric(AdFormat::BANNER, Metrics::AdMetric::NOFILL);
  FreeSlot(AdFormat::BANNER);
  m_events.OnBannerFailedToLoad.Raise();
  // While a banner is showing, a failed load leaves it in place and starts no retry. Otherwise
  // BannerRetry tears the banner down and tries again.
  if (!m_isBannerShowing) {
    StopCoroutine(m_bannerRequest);  // a retry already waiting gives way to the new one
    m_bannerRequest = StartCoroutine(BannerRetry());
  }
}

Routine AdsSystemBase::BannerRetry() {
  Log("Banner temporarily DISABLED", kBanner);
  // RequestBanner returns at once while this is set, so it must be cleared for the retry to work.
  // A ShowBanner call during the wait can then request at once, and the retry's own RequestBanner
  // does nothing.
  m_isBannerSystemRunning = false;
  m_isBannerShowing = false;
  DestroyBannerAd();
  m_isBannerLoaded = false;
  m_events.OnAdStateChanged.Raise(AdFormat::BANNER, false);
  const AdsManager* manager = Manager();
  // After the configured pause, the loop below checks the slot once a second, so the retry waits
  // for any load still in flight.
  co_await WaitForSeconds(manager ? manager->TimeBetweenBannerAdRequests() : 0.0f);
  while (m_currentRequest) co_await WaitForSeconds(1);
  m_bannerRequest = {};
  if (ShouldShowBanner()) RequestBanner();
}

void AdsSystemBase::DestroyBanner() {
  // The pending retry is stopped first, or it could wake later and request the banner again.
  if (m_bannerRequest) {
    StopCoroutine(m_bannerRequest);
    m_bannerRequest = {};
  }
  ClearBannerWish();
  Log("Banner DISABLED", kBanner);
  m_isBannerSystemRunning = false;
  m_isBannerShowing = false;
  m_isBannerLoaded = false;
  m_events.OnAdStateChanged.Raise(AdFormat::BANNER, false);
  if (m_isSDKInitialized) {
    Log("Banner destroyed", kBanner);
    DestroyBannerAd();
  }
}

// ---------------------------------------------------------------------------------------------
// Interstitial

bool AdsSystemBase::WillInterstitialBeShown() const {
  // Repeats the conditions of ShowInterstitialAd without logging or showing, so the two must
  // change together. The gap test is > here and <= there: with a gap of 60 and the last close at
  // 100, both still refuse at 160.
  const AdsManager* manager = Manager();
  return manager && m_isSDKInitialized && IsUsingAdFormat(AdFormat::INTERSTITIAL) &&
         Now() - m_lastTimeFullScreenAdShown > manager->TimeBetweenFullScreenAdShow() &&
         IsInterstitialAdLoaded();
}

void AdsSystemBase::ShowInterstitialAd() {
  // May be null, but IsUsingAdFormat is false without a manager, so the chain below ends before
  // the pointer is dereferenced.
  const AdsManager* manager = Manager();
  if (!m_isSDKInitialized) {
    Log("Admob SDK not initialized. Show interstitial cancelled", kInter);
  } else if (!IsUsingAdFormat(AdFormat::INTERSTITIAL)) {
    Log("Interstitial is not enabled. Show interstitial cancelled", kInter);
  } else if (Now() - m_lastTimeFullScreenAdShown <= manager->TimeBetweenFullScreenAdShow()) {
    Log("Max interstitial interval has not been reached. Show interstitial cancelled", kInter);
  } else if (IsInterstitialAdLoaded()) {
    BeforeInterstitialShow();
    Log("Interstitial is loaded -> Showing interstitial...", kInter);
    // Set before the SDK call, so that a failure reported from inside PresentInterstitial clears
    // the flag instead of being overwritten.
    m_interstitialShowing = true;
    PresentInterstitial();
  } else {
    Log("Interstitial not loaded. Show interstitial cancelled", kInter);
  }
}

void AdsSystemBase::RequestInterstitial() {
  if (!m_isSDKInitialized) {
    Log("Admob SDK not initialized. Request interstitial cancelled", kInter);
  } else if (!IsUsingAdFormat(AdFormat::INTERSTITIAL)) {
    Log("Interstitial is not enabled. Request interstitial cancelled", kInter);
  } else if (IsInterstitialAdLoaded()) {
    Log("Interstitial already loaded. Request interstitial cancelled", kInter);
  } else if (m_currentRequest) {
    Log("Interstitial already requested and waiting for response", kInter);
  } else {
    Log("Requesting interstitial...", kInter);
    // Stamped when the load is asked for, not when it is answered, so after a failure the loop
    // waits until one interval from this request.
    m_lastTimeInterAdRequested = Now();
    LoadInterstitialAd();
    TakeSlot(AdFormat::INTERSTITIAL);
    AddMetric(AdFormat::INTERSTITIAL, Metrics::AdMetric::REQUEST);
  }
}

void AdsSystemBase::HandleInterstitialLoaded(std::string_view tag) {
  // Freed before the events, so a listener that starts another request in response is not refused
  // for a busy slot.
  FreeSlot(AdFormat::INTERSTITIAL);
  if (!tag.empty()) Log(std::string(tag), kInter);
  m_events.OnAdStateChanged.Raise(AdFormat::INTERSTITIAL, true);
  m_events.OnInterstitialLoaded.Raise();
  AddMetric(AdFormat::INTERSTITIAL, Metrics::AdMetric::FILL);
}

void AdsSystemBase::HandleInterstitialFailedToLoad(std::string_view tag, const std::string& error) {
  FreeSlot(AdFormat::INTERSTITIAL);
  if (!tag.empty()) Log(std::string(tag) + error, kInter);
  m_events.OnAdStateChanged.Raise(AdFormat::INTERSTITIAL, false);
  AddMetric(AdFormat::INTERSTITIAL, Metrics::AdMetric::NOFILL);
}

void AdsSystemBase::HandleInterstitialOpened(std::string_view tag) {
  if (!tag.empty()) Log(std::string(tag), kInter);
  m_events.OnAdStateChanged.Raise(AdFormat::INTERSTITIAL, false);
}

void AdsSystemBase::HandleInterstitialFailedToShow(std::string_view tag, const std::string& error) {
  // m_lastTimeFullScreenAdShown is left alone, so a failed show does not start a new full-screen
  // gap.
  m_interstitialShowing = false;
  if (!tag.empty()) Log(std::string(tag) + error, kInter);
}

void AdsSystemBase::HandleInterstitialClosed(std::string_view tag) {
  if (!tag.empty()) Log(std::string(tag), kInter);
  // The gap runs from the close, not from the opening, so time spent watching the ad does not
  // count towards it.
  m_lastTimeFullScreenAdShown = Now();
  m_interstitialShowing = false;
  m_events.OnInterstitialClosed.Raise();
}

void AdsSystemBase::HandleInterstitialClicked(std::string_view tag) {
  if (!tag.empty()) Log(std::string(tag), kInter);
  m_events.OnInterstitialClicked.Raise();
}

// ---------------------------------------------------------------------------------------------
// Rewarded: no minimum gap, never held back by the phase.

void AdsSystemBase::ShowRewarded() {
  if (!m_isSDKInitialized) {
    Log("Admob SDK not initialized. Show rewarded ad cancelled", kRewarded);
  } else if (!IsUsingAdFormat(AdFormat::REWARDED)) {
    Log("Rewarded ad is not enabled. Show rewarded ad cancelled", kRewarded);
  } else if (IsRewardedAdLoaded()) {
    BeforeRewardedShow();
    Log("Rewarded ad is loaded -> Showing rewarded ad...", kRewarded);
    m_rewardedShowing = true;
    PresentRewarded();
  } else {
    Log("Rewarded ad not loaded. Show rewarded ad cancelled", kRewarded);
  }
}

void AdsSystemBase::RequestRewarded() {
  if (!m_isSDKInitialized) {
    Log("Admob SDK not initialized. Request rewarded ad cancelled", kRewarded);
  } else if (!IsUsingAdFormat(AdFormat::REWARDED)) {
    Log("Rewarded is not enabled. Request rewarded cancelled", kRewarded);
  } else if (m_currentRequest) {
    Log("Rewarded ad already requested and waiting for response", kRewarded);
  } else {
    Log("Requesting rewarded ad...", kRewarded);
    m_lastTimeRewardedAdRequested = Now();
    LoadRewardedAd();
    TakeSlot(AdFormat::REWARDED);
    AddMetric(AdFormat::REWARDED, Metrics::AdMetric::REQUEST);
  }
}

void AdsSystemBase::HandleRewardedLoaded(std::string_view tag) {
  FreeSlot(AdFormat::REWARDED);
  if (!tag.empty()) Log(std::string(tag), kRewarded);
  m_events.OnAdStateChanged.Raise(AdFormat::REWARDED, true);
  m_events.OnRewardedLoaded.Raise();
  AddMetric(AdFormat::REWARDED, Metrics::AdMetric::FILL);
}

void AdsSystemBase::HandleRewardedFailedToLoad(std::string_view tag, const std::string& error) {
  FreeSlot(AdFormat::REWARDED);
  if (!tag.empty()) Log(std::string(tag) + error, kRewarded);
  m_events.OnAdStateChanged.Raise(AdFormat::REWARDED, false);
  AddMetric(AdFormat::REWARDED, Metrics::AdMetric::NOFILL);
}

void AdsSystemBase::HandleRewardedOpened(std::string_view tag) {
  if (!tag.empty()) Log(std::string(tag), kRewarded);
  m_events.OnAdStateChanged.Raise(AdFormat::REWARDED, false);
}

void AdsSystemBase::HandleRewardedFailedToShow(std::string_view tag, const std::string& error) {
  m_rewardedShowing = false;
  if (!tag.empty()) Log(std::string(tag) + error, kRewarded);
}

void AdsSystemBase::HandleRewardEarned(std::string_view tag) {
  m_rewardedShowing = false;
  if (!tag.empty()) Log(std::string(tag), kRewarded);
  m_events.OnRewardEarned.Raise();
}

void AdsSystemBase::HandleRewardedClosed(std::string_view tag) {
  if (!tag.empty()) Log(std::string(tag), kRewarded);
  // Rewarded ads do not wait for the full-screen gap but do restart it: with a gap of 60 and a
  // close at 200, ShowInterstitialAd refuses up to and including 260.
  m_lastTimeFullScreenAdShown = Now();
  m_rewardedShowing = false;
  // Makes the next rewarded ad due without waiting out its interval; the showing flag has to be
  // false for IsRequestDue to agree.
  ForceRequestRewardedAd();
}

void AdsSystemBase::HandleRewardedClicked(std::string_view tag) {
  if (!tag.empty()) Log(std::string(tag), kRewarded);
  m_events.OnRewardedClicked.Raise();
}

}  // namespace Orvalis
