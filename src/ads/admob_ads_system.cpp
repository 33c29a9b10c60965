/*
 * Drives Google Mobile Ads for five ad formats. Initialize copies the settings from the AdsManager
 * and starts the SDK; RequestDueAds then sends requests whose interval has passed, and the load
 * callbacks store the ad, subscribe to its events and report the result. Banner, interstitial and
 * rewarded ads hand most of their results to handlers of the base class, while the rewarded
 * interstitial and the app-open ad run their whole cycle here. SDK callbacks pass through
 * OnMainThread before they touch state. The m_appPausedInternally flag links the formats: clicks
 * and full-screen shows set it, and ShowAppOpenAd uses it up.
 */
#include "ads/admob_ads_system.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "platform/sdk/device_screen.h"

namespace Orvalis {

namespace {
// These live at namespace scope so that the callbacks below can name them without capturing
// anything.
constexpr AdLogContext kGeneral = AdLogContext::GENERAL;
constexpr AdLogContext kBanner = AdLogContext::BANNER;
constexpr AdLogContext kInter = AdLogContext::INTERSTITIAL;
constexpr AdLogContext kRewarded = AdLogContext::REWARDED;
constexpr AdLogContext kRewInter = AdLogContext::REWARDED_INTERSTITIAL;
constexpr AdLogContext kAppOpen = AdLogContext::APP_OPEN_AD;

// Cuts white space from both ends. For "  ab " the first kept index is 2 and the last is 3, so
// substr(2, 2) gives "ab". Text that is empty or all white space has to return early, because
// substr would throw when started at npos.
std::string Trim(const std::string& s) {
  const char* space = " \t\n\r\f\v";
  const size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Converts density-independent points, where 160 dpi makes one point one pixel, into a share of
// the screen height. With 50 points at 320 dpi on a screen 2000 pixels high, that is 50 * 2 / 2000
// = 0.05. The height is raised to at least 1 so the division never meets zero.
float PointsToScreenFraction(float points) {
  const float height = static_cast<float>(std::max(1, DeviceScreen::Height()));
  return points * (DeviceScreen::Dpi() / 160.0f) / height;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up

void AdmobAdsSystem::Initialize() {
  // Without a manager there are no settings to read, so nothing is set up and the SDK is not
  // started.
  AdsManager* manager = Manager();
  if (!manager) return;
  // This points at the manager's own object, not at a copy, so it is usable only as long as that
  // object exists.
  m_mediatedNetworksUserConsent = &manager->AdmobMediatedNetworksUserConsent();
  // The child-directed tag and the consent of the mediated networks are dealt with before the SDK
  // is started further down; keep them ahead of Sdk::Initialize.
  MobileAds::Sdk::SetRequestConfiguration(manager->AdmobTagForChildDirectedTreatment());
  if (m_mediatedNetworksUserConsent) m_mediatedNetworksUserConsent->Invoke();
  MobileAds::Sdk::SetiOSAppPauseOnBackground(true);

  if (manager->AdmobTestMode()) {
    // Both tiers get the same test id, so the ad phase makes no difference to the unit requested
    // in test mode.
    m_bannerID = {Trim(kTestBannerId), Trim(kTestBannerId)};
    m_interstitialID = {Trim(kTestInterstitialId), Trim(kTestInterstitialId)};
    m_rewardedID = Trim(kTestRewardedId);
    m_rewardedInterstitialID = Trim(kTestRewardedInterstitialId);
    m_appOpenAdID = Trim(kTestAppOpenId);
  } else {
    m_bannerID = manager->AdmobBannerID();
    m_interstitialID = manager->AdmobInterstitialID();
    m_rewardedID = Trim(manager->AdmobRewardedID());
    m_rewardedInterstitialID = Trim(manager->AdmobRewardedInterstitialID());
    m_appOpenAdID = Trim(manager->AdmobAppOpenAdID());
  }

  ResetCommonRequestTimes();
  // A last request time of minus one interval makes the first request due at once: with an
  // interval of 30, the time is -30, and at clock 0 a full 30 has already passed.
  m_lastTimeRewardedInterstitialAdRequested = -manager->TimeBetweenRewardedInterstitialAdRequests();
  m_lastTimeAppOpenAdRequested = -manager->TimeBetweenAppOpenAdRequests();

  m_bannerPosition = manager->AdmobBannerPosition();
  m_bannerSize = manager->AdmobBannerSize();
  m_appOpenAdOrientation = manager->AppOpenAdOrientation();

  RaiseAllFormatsUnavailable();

  // Calling Initialize again after the SDK is ready reloads the settings above but does not start
  // the SDK a second time.
  if (!m_isSDKInitialized) {
    Log("Initializing Google Mobile Ads...", kGeneral);
    // The SDK may answer after this system is gone. The Ref is asked for the object when the
    // callback runs, and a null answer ends it there.
    Ref<AdmobAdsSystem> self(this);
    MobileAds::Sdk::Initialize([self] {
      if (AdmobAdsSystem* s = self.get())
        s->OnMainThread([](AdmobAdsSystem& s) { s.OnSdkInitialized(); });
    });
  }
}

// Runs on the main thread once the SDK is ready. The flag is set before the banner is shown again,
// because ShowLoadedBannerAd refuses while it is false. A banner asked for during start-up was
// kept in m_currentBanner and is replayed here with its collapsible choice, before listeners hear
// that the SDK is ready.
void AdmobAdsSystem::OnSdkInitialized() {
  Log("[OnGMAInitializedEvent]: version " + MobileAds::Sdk::Version(), kGeneral);
  m_isSDKInitialized = true;
  if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
  OnSDKInitialized.Raise();
}

// The lifetime check happens when the queued work runs, not when it is queued, so work left over
// from a destroyed system is dropped. The work gets the system as a parameter; use that parameter
// inside it rather than a captured this, which the check would not cover.
void AdmobAdsSystem::OnMainThread(std::function<void(AdmobAdsSystem&)> work) {
  Ref<AdmobAdsSystem> self(this);
  MobileAds::Sdk::RaiseOnMainThread([self, work = std::move(work)] {
    if (AdmobAdsSystem* s = self.get()) work(*s);
  });
}

// Tells the SDK to release each ad still held. The casts give the four full-screen types one
// common pointer type so that a single loop can handle them; formats with no ad are null and
// skipped.
void AdmobAdsSystem::OnDestroy() {
  if (m_bannerAd) m_bannerAd->Destroy();
  for (auto* ad : {static_cast<MobileAds::FullScreenAd*>(m_interstitialAd.get()),
                   static_cast<MobileAds::FullScreenAd*>(m_rewardedAd.get()),
                   static_cast<MobileAds::FullScreenAd*>(m_rewardedInterstitialAd.get()),
                   static_cast<MobileAds::FullScreenAd*>(m_appOpenAd.get())})
    if (ad) ad->Destroy();
}

// ---------------------------------------------------------------------------------------------
// Requests: extras and unit tiers

MobileAds::AdRequest AdmobAdsSystem::BuildRequest(bool collapsible) {
  // Builds the request for every format; only the banner passes collapsible as true.
  MobileAds::AdRequest request;
  const AdsManager* manager = Manager();
  // The extra is added only for an explicit True; any other tag value, or a missing manager,
  // leaves it out.
  if (manager &&
      manager->AdmobTagForChildDirectedTreatment() == MobileAds::TagForChildDirectedTreatment::True)
    request.extras["npa"] = "1";
  // The collapsible value must name the edge the banner is anchored to, so a banner at any
  // position other than top or bottom is requested without it.
  if (collapsible) {
    if (m_bannerPosition == MobileAds::AdPosition::Bottom)
      request.extras["collapsible"] = "bottom";
    else if (m_bannerPosition == MobileAds::AdPosition::Top)
      request.extras["collapsible"] = "top";
  }
  // A copy is kept for LastRequest, whichever format asked last.
  m_lastRequest = request;
  return request;
}

// Picks the unit id by the current ad phase, with the normal tier as the fallback when there is no
// manager. The result refers into the id passed in, so that object must outlive its use; both
// callers copy the string.
const std::string& AdmobAdsSystem::ChooseTier(const AdId& id, AdLogContext context) {
  const AdsManager* manager = Manager();
  if (manager && manager->CurrentAdPhase() == AdPhase::HIGH_CPM) {
    Log("HIGH CPM", context);
    return id.m_highCPM;
  }
  Log("NORMAL_CPM", context);
  return id.m_normalCPM;
}

// Sends what is due, format by format. The order matters when several are due together, because
// the app-open and rewarded interstitial requests back off while m_currentRequest is set.
void AdmobAdsSystem::RequestDueAds() {
  const AdsManager* m = Manager();
  if (!m) return;
  // NO_ADS stops only the ads that appear uninvited. The two rewarded formats below are still
  // requested in that phase.
  if (m->CurrentAdPhase() != AdPhase::NO_ADS) {  // an empty phase holds nothing back
    // The showing flag is passed along with the loaded state, so the due check also knows about an
    // ad that is on screen.
    if (IsRequestDue(AdFormat::INTERSTITIAL, m_lastTimeInterAdRequested,
                     m->TimeBetweenInterAdRequests(), IsInterstitialAdLoaded(),
                     m_interstitialShowing))
      RequestInterstitial();
    if (IsRequestDue(AdFormat::APP_OPEN_AD, m_lastTimeAppOpenAdRequested,
                     m->TimeBetweenAppOpenAdRequests(), IsAppOpenAdLoaded(), m_appOpenShowing))
      RequestAppOpenAd();
  }
  if (IsRequestDue(AdFormat::REWARDED, m_lastTimeRewardedAdRequested,
                   m->TimeBetweenRewardedAdRequests(), IsRewardedAdLoaded(), m_rewardedShowing))
    RequestRewarded();
  if (IsRequestDue(AdFormat::REWARDED_INTERSTITIAL, m_lastTimeRewardedInterstitialAdRequested,
                   m->TimeBetweenRewardedInterstitialAdRequests(), IsRewardedInterstitialAdLoaded(),
                   m_rewardedInterstitialShowing))
    RequestRewardedInterstitial();
}

// ---------------------------------------------------------------------------------------------
// Banner

void AdmobAdsSystem::RecordBannerWish(bool collapsible) {
  // This records what the app wants, not what is visible. ShouldShowBanner reads it, and it
  // survives until ClearBannerWish, which lets a late SDK start or load still honour it.
  m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
}

// The fixed sizes must agree with GetBannerHeight: a leaderboard is 90 points high and a standard
// banner 50.
MobileAds::AdSize AdmobAdsSystem::BannerAdSize() const {
  if (m_bannerSize == BannerSize::ADAPTIVE)
    return MobileAds::AdSize::AnchoredAdaptive(MobileAds::AdSize::FullWidthDp());
  return AdsManager::IsTablet() ? MobileAds::AdSize::Leaderboard() : MobileAds::AdSize::Banner();
}

void AdmobAdsSystem::LoadBannerAd() {
  const std::string unit = ChooseTier(m_bannerID, kBanner);
  Log(unit, kBanner);
  // The old subscriptions are dropped while the view they belong to still exists; the next line
  // replaces it.
  m_bannerEvents.clear();
  m_bannerAd = std::make_unique<MobileAds::BannerView>(unit, BannerAdSize(), m_bannerPosition);
  // Handlers are attached before LoadAd so that no load result can arrive unheard.
  SubscribeBanner();
  m_bannerAd->LoadAd(BuildRequest(m_currentBanner == BannerType::COLLAPSIBLE));
}

// Attaches the handlers to the current view, which must exist. The subscriptions are kept in
// m_bannerEvents, and clearing that vector is how the other methods let go of them.
void AdmobAdsSystem::SubscribeBanner() {
  MobileAds::BannerView& view = *m_bannerAd;
  auto& e = m_bannerEvents;
  e.push_back(view.OnBannerAdLoaded.Subscribe(
      [this] { OnMainThread([](AdmobAdsSystem& s) { s.HandleBannerLoaded(); }); }));
  // The message is copied out as a string because the work runs later, when the error object may
  // no longer exist.
  e.push_back(view.OnBannerAdLoadFailed.Subscribe([this](MobileAds::AdError error) {
    OnMainThread(
        [msg = error.GetMessage()](AdmobAdsSystem& s) { s.HandleBannerFailedToLoad(msg); });
  }));
  e.push_back(view.OnAdImpressionRecorded.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) { s.Log("[Banner.OnImpressionEvent]", kBanner); });
  }));
  e.push_back(view.OnAdClicked.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.Log("[Banner.OnClickedEvent]", kBanner);
      // A click usually takes the user out of the app. The flag keeps the return from being met
      // with an app-open ad.
      s.m_appPausedInternally = true;
      // The event is a static member, which is why a lambda without captures can raise it.
      OnBannerClicked.Raise();
    });
  }));
  e.push_back(view.OnAdFullScreenContentOpened.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) { s.Log("[Banner.OnOpenedEvent]", kBanner); });
  }));
  e.push_back(view.OnAdFullScreenContentClosed.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) { s.Log("[Banner.OnClosedEvent]", kBanner); });
  }));
  e.push_back(view.OnAdPaid.Subscribe([this](MobileAds::AdValue value) {
    OnMainThread([value](AdmobAdsSystem& s) {
      s.Log("[Banner.OnPaidEvent]", kBanner);
      OnPaidEvent.Raise(value);
    });
  }));
}

// Returns silently when no banner is wanted or one is already visible, so repeated calls do not
// fill the log. After that the first failing condition in the chain is the one logged.
void AdmobAdsSystem::ShowLoadedBannerAd() {
  if (!ShouldShowBanner() || m_isBannerShowing) return;
  if (!IsUsingAdFormat(AdFormat::BANNER)) {
    Log("Not using banners. Show loaded banner cancelled", kBanner);
  } else if (m_currentBanner == BannerType::NONE) {
    Log("Banner should not be shown. Show loaded banner cancelled", kBanner);
  } else if (!m_isSDKInitialized) {
    Log("SDK not initialized. Show loaded banner cancelled", kBanner);
  } else if (!m_isBannerSystemRunning) {
    Log("Banner system NOT running. Show loaded banner cancelled", kBanner);
  } else if (!m_isBannerLoaded || !m_bannerAd) {
    Log("Banner is NOT loaded...", kBanner);
  } else {
    Log("Banner is loaded -> Showing loaded banner...", kBanner);
    m_bannerAd->Show();
    // Marked only after Show was called; the early return above relies on this state to avoid
    // showing twice.
    MarkBannerShown();
  }
}

// Does nothing without a banner, so it may be called repeatedly. The SDK view is destroyed first,
// then the handlers go, and the object itself is freed last.
void AdmobAdsSystem::DestroyBannerAd() {
  if (!m_bannerAd) return;
  m_bannerAd->Destroy();
  m_bannerEvents.clear();
  m_bannerAd.reset();
}

// Gives the height as a share of the screen height for laying out around the banner. It depends on
// the settings and the device, not on whether a banner is loaded or visible.
float AdmobAdsSystem::GetBannerHeight() const {
  if (!IsUsingAdFormat(AdFormat::BANNER)) return 0;
  // The adaptive height is estimated at 90 points and capped. At 320 dpi on a screen 1000 pixels
  // high, 90 points would be 0.18, so 0.15 is returned.
  if (m_bannerSize == BannerSize::ADAPTIVE) return std::min(PointsToScreenFraction(90), 0.15f);
  return PointsToScreenFraction(AdsManager::IsTablet() ? 90.0f : 50.0f);
}

// ---------------------------------------------------------------------------------------------
// Interstitial

bool AdmobAdsSystem::IsInterstitialAdLoaded() const {
  // Holding an ad is not enough; the SDK must also still agree to show it.
  return m_interstitialAd && m_interstitialAd->CanShowAd();
}

// Discards the previous ad before asking for a new one, so IsInterstitialAdLoaded is false until
// the answer has been handled.
void AdmobAdsSystem::LoadInterstitialAd() {
  if (m_interstitialAd) m_interstitialAd->Destroy();
  m_interstitialAd.reset();
  m_interstitialEvents.clear();
  m_lastInterstitialUnit = ChooseTier(m_interstitialID, kInter);
  Ref<AdmobAdsSystem> self(this);
  MobileAds::InterstitialAd::Load(
      m_lastInterstitialUnit, BuildRequest(false),
      [self](std::shared_ptr<MobileAds::InterstitialAd> ad, const MobileAds::AdError* error) {
        // This check covers the call to OnMainThread itself; OnMainThread checks again when the
        // work runs.
        AdmobAdsSystem* system = self.get();
        if (!system) return;
        const std::string msg = error ? error->GetMessage() : "";
        // Capturing the shared pointer keeps the new ad alive until the work runs. Failure is
        // carried as its own flag because an empty message alone could not tell success from an
        // error without text.
        system->OnMainThread([ad, failed = error != nullptr, msg](AdmobAdsSystem& s) {
          if (failed) {
            s.HandleInterstitialFailedToLoad("[Interstitial.OnFailedToLoadEvent]: ", msg);
            return;
          }
          s.m_interstitialAd = ad;
          // Subscribing needs m_interstitialAd to be set, and it comes before the loaded handler
          // so that an ad shown from there already has its callbacks.
          s.SubscribeInterstitial();
          s.HandleInterstitialLoaded("[Interstitial.OnLoadedEvent]");
        });
      });
}

void AdmobAdsSystem::SubscribeInterstitial() {
  MobileAds::InterstitialAd& ad = *m_interstitialAd;
  auto& e = m_interstitialEvents;
  e.push_back(ad.OnAdFullScreenContentOpened.Subscribe([this] {
    OnMainThread(
        [](AdmobAdsSystem& s) { s.HandleInterstitialOpened("[Interstitial.OnOpeningEvent]"); });
  }));
  e.push_back(ad.OnAdFullScreenContentFailed.Subscribe([this](MobileAds::AdError error) {
    OnMainThread([msg = error.GetMessage()](AdmobAdsSystem& s) {
      s.HandleInterstitialFailedToShow("[Interstitial.OnFailedToShowEvent]: ", msg);
    });
  }));
  e.push_back(ad.OnAdImpressionRecorded.Subscribe([this] {
    OnMainThread(
        [](AdmobAdsSystem& s) { s.Log("[Interstitial.OnDidRecordImpressionEvent]", kInter); });
  }));
  // The close is handled first and the next request is forced afterwards, so a replacement need
  // not wait out the usual interval.
  e.push_back(ad.OnAdFullScreenContentClosed.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.HandleInterstitialClosed("[Interstitial.OnClosedEvent]");
      s.ForceRequestInterstitial();
    });
  }));
  e.push_back(ad.OnAdClicked.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.m_appPausedInternally = true;
      s.HandleInterstitialClicked("[Interstitial.OnClickedEvent]");
    });
  }));
  e.push_back(ad.OnAdPaid.Subscribe([this](MobileAds::AdValue value) {
    OnMainThread([value](AdmobAdsSystem& s) {
      s.Log("[Interstitial.OnPaidEvent]", kInter);
      OnPaidEvent.Raise(value);
    });
  }));
}

// Needs a held ad, as the pointer is not checked here.
void AdmobAdsSystem::PresentInterstitial() { m_interstitialAd->Show(); }

// ---------------------------------------------------------------------------------------------
// Rewarded

bool AdmobAdsSystem::IsRewardedAdLoaded() const {
  return m_rewardedAd && m_rewardedAd->CanShowAd();
}

// Works like LoadInterstitialAd, but there is one unit id for all ad phases, so no tier is chosen.
void AdmobAdsSystem::LoadRewardedAd() {
  if (m_rewardedAd) m_rewardedAd->Destroy();
  m_rewardedAd.reset();
  m_rewardedEvents.clear();
  Ref<AdmobAdsSystem> self(this);
  MobileAds::RewardedAd::Load(
      m_rewardedID, BuildRequest(false),
      [self](std::shared_ptr<MobileAds::RewardedAd> ad, const MobileAds::AdError* error) {
        AdmobAdsSystem* system = self.get();
        if (!system) return;
        const std::string msg = error ? error->GetMessage() : "";
        system->OnMainThread([ad, failed = error != nullptr, msg](AdmobAdsSystem& s) {
          if (failed) {
            s.HandleRewardedFailedToLoad("[Rewarded.OnFailedToLoadEvent]: ", msg);
            return;
          }
          s.m_rewardedAd = ad;
          // The ad must be stored first, since SubscribeRewarded dereferences m_rewardedAd.
          s.SubscribeRewarded();
          s.HandleRewardedLoaded("[Rewarded.OnLoadedEvent]");
        });
      });
}

void AdmobAdsSystem::SubscribeRewarded() {
  MobileAds::RewardedAd& ad = *m_rewardedAd;
  auto& e = m_rewardedEvents;
  e.push_back(ad.OnAdFullScreenContentOpened.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) { s.HandleRewardedOpened("[Rewarded.OnOpeningEvent]"); });
  }));
  e.push_back(ad.OnAdFullScreenContentFailed.Subscribe([this](MobileAds::AdError error) {
    OnMainThread([msg = error.GetMessage()](AdmobAdsSystem& s) {
      s.HandleRewardedFailedToShow("[Rewarded.OnFailedToShowEvent]: ", msg);
    });
  }));
  e.push_back(ad.OnAdImpressionRecorded.Subscribe([this] {
    OnMainThread(
        [](AdmobAdsSystem& s) { s.Log("[Rewarded.OnDidRecordImpressionEvent]", kRewarded); });
  }));
  e.push_back(ad.OnAdFullScreenContentClosed.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) { s.HandleRewardedClosed("[Rewarded.OnClosedEvent]"); });
  }));
  e.push_back(ad.OnAdClicked.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.m_appPausedInternally = true;
      s.HandleRewardedClicked("[Rewarded.OnClickedEvent]");
    });
  }));
  e.push_back(ad.OnAdPaid.Subscribe([this](MobileAds::AdValue value) {
    OnMainThread([value](AdmobAdsSystem& s) {
      s.Log("[Rewarded.OnPaidEvent]", kRewarded);
      OnPaidEvent.Raise(value);
    });
  }));
}

// The reward's content is ignored; only the fact that it was earned is passed on. Closing the ad
// arrives separately through the subscription made in SubscribeRewarded. A held ad is required.
void AdmobAdsSystem::PresentRewarded() {
  m_rewardedAd->Show([this](MobileAds::Reward) {
    OnMainThread(
        [](AdmobAdsSystem& s) { s.HandleRewardEarned("[Rewarded.OnUserEarnedRewardEvent]"); });
  });
}

// ---------------------------------------------------------------------------------------------
// Rewarded interstitial

bool AdmobAdsSystem::IsRewardedInterstitialAdLoaded() const {
  return m_rewardedInterstitialAd && m_rewardedInterstitialAd->CanShowAd();
}

// Sends nothing itself. It moves the last request back by one interval, so the next RequestDueAds
// sees the time as up: at 100 with an interval of 30 it stores 70. Without a manager the time is
// left alone.
void AdmobAdsSystem::ForceRequestRewardedInterstitialAd() {
  if (const AdsManager* m = Manager())
    m_lastTimeRewardedInterstitialAdRequested =
        Now() - m->TimeBetweenRewardedInterstitialAdRequests();
}

void AdmobAdsSystem::RequestRewardedInterstitial() {
  if (!m_isSDKInitialized) {
    Log("Admob SDK not initialized. Request rewarded interstitial ad cancelled", kRewInter);
    return;
  }
  if (!IsUsingAdFormat(AdFormat::REWARDED_INTERSTITIAL)) {
    Log("Rewarded is not enabled. Request rewarded interstitial cancelled", kRewInter);
    return;
  }
  // A request still waiting for its answer blocks this one. Returning before the time is stamped
  // leaves the format due, so it is tried again later.
  if (m_currentRequest) {
    Log("Rewarded ad already requested and waiting for response", kRewInter);
    return;
  }
  Log("Requesting rewarded interstitial ad...", kRewInter);
  // The time counts from the request, not from the answer, so after a failed load the next try
  // waits for the rest of the interval.
  m_lastTimeRewardedInterstitialAdRequested = Now();
  if (m_rewardedInterstitialAd) m_rewardedInterstitialAd->Destroy();
  m_rewardedInterstitialAd.reset();
  m_rewardedInterstitialEvents.clear();
  Ref<AdmobAdsSystem> self(this);
  MobileAds::RewardedInterstitialAd::Load(
      m_rewardedInterstitialID, BuildRequest(false),
      [self](std::shared_ptr<MobileAds::RewardedInterstitialAd> ad,
             const MobileAds::AdError* error) {
        AdmobAdsSystem* system = self.get();
        if (!system) return;
        const std::string msg = error ? error->GetMessage() : "";
        system->OnMainThread([ad, failed = error != nullptr, msg](AdmobAdsSystem& s) {
          // The slot is freed before the outcome is looked at, so a failure cannot block later
          // requests, and listeners raised below already find it free.
          s.FreeSlot(AdFormat::REWARDED_INTERSTITIAL);
          if (failed) {
            s.Log("[RewardedInterstitial.OnFailedToLoadEvent]: " + msg, kRewInter);
            OnAdStateChanged.Raise(AdFormat::REWARDED_INTERSTITIAL, false);
            s.AddMetric(AdFormat::REWARDED_INTERSTITIAL, Metrics::AdMetric::NOFILL);
            return;
          }
          s.m_rewardedInterstitialAd = ad;
          s.SubscribeRewardedInterstitial();
          s.Log("[RewardedInterstitial.OnLoadedEvent]", kRewInter);
          OnAdStateChanged.Raise(AdFormat::REWARDED_INTERSTITIAL, true);
          OnRewardedInterstitialLoaded.Raise();
          s.AddMetric(AdFormat::REWARDED_INTERSTITIAL, Metrics::AdMetric::FILL);
        });
      });
  // Taking the slot after Load works because the answer is handled in a later frame. If it were
  // handled inside Load, the slot would be freed first and then stay taken.
  TakeSlot(AdFormat::REWARDED_INTERSTITIAL);
  AddMetric(AdFormat::REWARDED_INTERSTITIAL, Metrics::AdMetric::REQUEST);
}

void AdmobAdsSystem::ShowRewardedInterstitial() {
  if (!m_isSDKInitialized) {
    Log("Admob SDK not initialized. Show rewarded interstitial ad cancelled", kRewInter);
  } else if (!IsUsingAdFormat(AdFormat::REWARDED_INTERSTITIAL)) {
    Log("Rewarded Interstitial ad is not enabled. Show rewarded interstitialad cancelled",
        kRewInter);
  } else if (IsRewardedInterstitialAdLoaded()) {
    // Set before the ad covers the app, so that coming back from it does not trigger an app-open
    // ad.
    m_appPausedInternally = true;
    Log("Rewarded Interstitial ad is loaded -> Showing rewarded interstitial ad...", kRewInter);
    // RequestDueAds passes this flag to the due check; closing the ad or failing to show it clears
    // it.
    m_rewardedInterstitialShowing = true;
    m_rewardedInterstitialAd->Show([this](MobileAds::Reward) {
      OnMainThread([](AdmobAdsSystem& s) {
        s.m_rewardedInterstitialShowing = false;
        s.Log("[RewardedInterstitial.OnUserEarnedRewardEvent]", kRewInter);
        OnRewardEarned.Raise();
      });
    });
  } else {
    Log("Rewarded Interstitial ad not loaded. Show rewarded interstitial ad cancelled", kRewInter);
  }
}

void AdmobAdsSystem::SubscribeRewardedInterstitial() {
  MobileAds::RewardedInterstitialAd& ad = *m_rewardedInterstitialAd;
  auto& e = m_rewardedInterstitialEvents;
  e.push_back(ad.OnAdFullScreenContentOpened.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.Log("[RewardedInterstitial.OnOpeningEvent]", kRewInter);
      // Once opened the ad is spent, so listeners are told that the format is no longer available.
      OnAdStateChanged.Raise(AdFormat::REWARDED_INTERSTITIAL, false);
    });
  }));
  e.push_back(ad.OnAdFullScreenContentFailed.Subscribe([this](MobileAds::AdError error) {
    OnMainThread([msg = error.GetMessage()](AdmobAdsSystem& s) {
      s.m_rewardedInterstitialShowing = false;
      s.Log("[RewardedInterstitial.OnFailedToShowEvent]: " + msg, kRewInter);
    });
  }));
  e.push_back(ad.OnAdImpressionRecorded.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.Log("[RewardedInterstitial.OnDidRecordImpressionEvent]", kRewInter);
    });
  }));
  e.push_back(ad.OnAdFullScreenContentClosed.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.Log("[RewardedInterstitial.OnClosedEvent]", kRewInter);
      s.m_lastTimeFullScreenAdShown = s.Now();
      s.m_rewardedInterstitialShowing = false;
      // Makes a replacement due at once rather than after the normal interval.
      s.ForceRequestRewardedInterstitialAd();
    });
  }));
  e.push_back(ad.OnAdClicked.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.Log("[RewardedInterstitial.OnClickedEvent]", kRewInter);
      s.m_appPausedInternally = true;
      OnRewardedInterstitialClicked.Raise();
    });
  }));
  e.push_back(ad.OnAdPaid.Subscribe([this](MobileAds::AdValue value) {
    OnMainThread([value](AdmobAdsSystem& s) {
      s.Log("[RewardedInterstitial.OnPaidEvent]", kRewInter);
      OnPaidEvent.Raise(value);
    });
  }));
}

// ---------------------------------------------------------------------------------------------
// App-open ad

bool AdmobAdsSystem::IsAppOpenAdLoaded() const {
  // A loaded ad expires. The age is measured in fractional hours, so 90 minutes is 1.5; exactly 4
  // hours already counts as too old. An expired ad reads as not loaded, which lets
  // RequestAppOpenAd replace it.
  if (!m_appOpenAd || !m_appOpenAd->CanShowAd()) return false;
  const std::chrono::duration<double, std::ratio<3600>> age = utcNow() - m_appOpenAdLoadTime;
  return age.count() < kAppOpenAdLifetimeHours;
}

void AdmobAdsSystem::ForceRequestAppOpenAd() {
  if (const AdsManager* m = Manager())
    m_lastTimeAppOpenAdRequested = Now() - m->TimeBetweenAppOpenAdRequests();
}

void AdmobAdsSystem::RequestAppOpenAd() {
  if (!IsUsingAdFormat(AdFormat::APP_OPEN_AD)) {
    Log("OpenAppAd is not enabled. Request AppOpenAd cancelled", kAppOpen);
    return;
  }
  // Replacing a usable ad would waste it, so a request goes out only when none is held or the held
  // one has expired.
  if (IsAppOpenAdLoaded()) {
    Log("OpenAppAd already loaded. Request AppOpenAd cancelled", kAppOpen);
    return;
  }
  if (m_currentRequest) {
    Log("AppOpenAd already requested and waiting for response", kAppOpen);
    return;
  }
  Log("Requesting App Open Ad...", kAppOpen);
  m_lastTimeAppOpenAdRequested = Now();
  if (m_appOpenAd) m_appOpenAd->Destroy();
  m_appOpenAd.reset();
  m_appOpenEvents.clear();
  Ref<AdmobAdsSystem> self(this);
  MobileAds::AppOpenAd::Load(
      m_appOpenAdID, m_appOpenAdOrientation, BuildRequest(false),
      [self](std::shared_ptr<MobileAds::AppOpenAd> ad, const MobileAds::AdError* error) {
        AdmobAdsSystem* system = self.get();
        if (!system) return;
        const std::string msg = error ? error->GetMessage() : "";
        system->OnMainThread([ad, failed = error != nullptr, msg](AdmobAdsSystem& s) {
          s.FreeSlot(AdFormat::APP_OPEN_AD);
          if (failed) {
            s.Log("[AppOpenAd.OnFailedToLoadEvent]: " + msg, kAppOpen);
            OnAdStateChanged.Raise(AdFormat::APP_OPEN_AD, false);
            s.AddMetric(AdFormat::APP_OPEN_AD, Metrics::AdMetric::NOFILL);
            return;
          }
          s.m_appOpenAd = ad;
          // The lifetime starts when the loaded ad is handled, and it must be set along with the
          // ad because IsAppOpenAdLoaded reads both.
          s.m_appOpenAdLoadTime = s.utcNow();
          s.SubscribeAppOpen();
          s.Log("[AppOpenAd.OnLoadedEvent]", kAppOpen);
          OnAdStateChanged.Raise(AdFormat::APP_OPEN_AD, true);
          OnAppOpenAdLoaded.Raise();
          s.AddMetric(AdFormat::APP_OPEN_AD, Metrics::AdMetric::FILL);
        });
      });
  TakeSlot(AdFormat::APP_OPEN_AD);
  AddMetric(AdFormat::APP_OPEN_AD, Metrics::AdMetric::REQUEST);
}

// The order of the tests matters. An attempt refused because the format is off or an ad is already
// open leaves the internal pause flag set, so the flag is used up only by an attempt that would
// otherwise have gone on.
void AdmobAdsSystem::ShowAppOpenAd() {
  if (!IsUsingAdFormat(AdFormat::APP_OPEN_AD)) {
    Log("AppOpenAd is not enabled. Show AppOpenAd cancelled", kAppOpen);
  } else if (m_isShowingAppOpenAd) {
    Log("AppOpenAd is already being shown. Show AppOpenAd cancelled", kAppOpen);
  } else if (m_appPausedInternally) {
    Log("App paused internally/intentionally. Show AppOpenAd cancelled", kAppOpen);
    // Clearing the flag here limits it to one skipped attempt; the next return to the app may show
    // an ad again.
    m_appPausedInternally = false;
  } else if (IsAppOpenAdLoaded()) {
    // An ad is about to appear, so the manager's check for one at start-up is switched off.
    if (AdsManager* m = Manager()) m->m_checkForAppOpenAdAtStartup = false;
    Log("AppOpenAd is loaded -> Showing AppOpenAd...", kAppOpen);
    // Two flags track the show. This one is set on the call and holds back new requests;
    // m_isShowingAppOpenAd follows when the SDK reports the ad open and blocks a second show.
    m_appOpenShowing = true;
    m_appOpenAd->Show();
  } else {
    Log("AppOpenAd ad not loaded. Show AppOpenAd cancelled", kAppOpen);
  }
}

void AdmobAdsSystem::SubscribeAppOpen() {
  MobileAds::AppOpenAd& ad = *m_appOpenAd;
  auto& e = m_appOpenEvents;
  e.push_back(ad.OnAdFullScreenContentOpened.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.Log("[AppOpenAd.OnOpeningEvent]", kAppOpen);
      s.m_isShowingAppOpenAd = true;
      OnAdStateChanged.Raise(AdFormat::APP_OPEN_AD, false);
    });
  }));
  e.push_back(ad.OnAdFullScreenContentFailed.Subscribe([this](MobileAds::AdError error) {
    OnMainThread([msg = error.GetMessage()](AdmobAdsSystem& s) {
      s.m_appOpenShowing = false;
      s.Log("[AppOpenAd.OnFailedToShowEvent]: " + msg, kAppOpen);
    });
  }));
  e.push_back(ad.OnAdImpressionRecorded.Subscribe([this] {
    OnMainThread(
        [](AdmobAdsSystem& s) { s.Log("[AppOpenAd.OnDidRecordImpressionEvent]", kAppOpen); });
  }));
  e.push_back(ad.OnAdFullScreenContentClosed.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.Log("[AppOpenAd.OnClosedEvent]", kAppOpen);
      // Listeners run before the state below is reset, so a listener that calls ShowAppOpenAd is
      // still refused as already showing.
      OnAppOpenAdClosed.Raise();
      // Clearing the subscriptions from within a close handler works because this work runs from
      // the executor's queue, not inside the ad's own event.
      s.m_appOpenEvents.clear();
      s.m_appOpenAd.reset();
      s.m_isShowingAppOpenAd = false;
      s.m_appOpenShowing = false;
      // Comes after the ad is released, so the next RequestDueAds finds the format both empty and
      // due.
      s.ForceRequestAppOpenAd();
    });
  }));
  e.push_back(ad.OnAdClicked.Subscribe([this] {
    OnMainThread([](AdmobAdsSystem& s) {
      s.Log("[AppOpenAd.OnClickedEvent]", kAppOpen);
      s.m_appPausedInternally = true;
      OnAppOpenAdClicked.Raise();
    });
  }));
  e.push_back(ad.OnAdPaid.Subscribe([this](MobileAds::AdValue value) {
    OnMainThread([value](AdmobAdsSystem& s) {
      s.Log("[AppOpenAd.OnPaidEvent]", kAppOpen);
      OnPaidEvent.Raise(value);
    });
  }));
}

// ---------------------------------------------------------------------------------------------
// Return to the app

void AdmobAdsSystem::OnApplicationPause(bool paused) {
  // Only the return to the app matters. With the format off, the launch flag below is not used up
  // either.
  if (paused || !IsUsingAdFormat(AdFormat::APP_OPEN_AD)) return;
  // The first resume belongs to the launch itself and shows nothing. Each later one tries an ad,
  // and ShowAppOpenAd decides whether the app caused the pause itself.
  if (m_appJustLaunchedPause) {
    m_appJustLaunchedPause = false;
    return;
  }
  ShowAppOpenAd();
}

}  // namespace Orvalis
