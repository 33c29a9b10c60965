/*
 * Runs the AdMob side of the ads manager against the simulated network and checks what it
 * requests, shows and reports. Start stores a play time, builds the manager and hands back its
 * AdmobAdsSystem; the tests then step the clock until loads arrive, act through the manager and
 * read the SDK's load list, the recorded log lines or the event counters. The stored play time
 * picks the phase: 0 is the no-ads stretch, 100 and 200 are the two later tiers. Tests that loop
 * over cases call Restart before each Start.
 */
#include "ads/admob_ads_system.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "ads_fixture.h"
#include "platform/sdk/device_screen.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace {
using Orvalis::AdFormat;
using Orvalis::AdmobAdsSystem;
using Orvalis::AdsManager;
using Extras = std::map<std::string, std::string>;

class AdmobAdsSystemTest : public AdsFixture {
 protected:
  // A manager in the given phase (stored play time) with every format in use.
  AdmobAdsSystem& Start(int playTime, const std::function<void(AdsManager&)>& configure = {}) {
    // The play time goes into the store before the manager exists, so the manager begins in the
    // wanted phase.
    StorePlayTime(playTime);
    manager = &MakeManager([&](AdsManager& m) {
      m.m_useBanner = m.m_useInterstitial = m.m_useRewarded = m.m_useRewardedInterstitial =
          m.m_useAppOpenAd = true;
      m.m_androidRewardedInterstitialID = "rewarded-inter";
      if (configure) configure(m);
    });
    RecordLogs();
    // Shorter than the 0.5 s the simulated network takes for a load, so no ad is ready when Start
    // returns.
    Run(0.1);
    auto* admob = dynamic_cast<AdmobAdsSystem*>(manager->AdsSystem());
    EXPECT_NE(admob, nullptr);
    return *admob;
  }
  // The units of every load of a format, oldest first.
  static std::vector<std::string> Units(const std::string& format) {
    std::vector<std::string> units;
    for (const auto& load : MobileAds::Sdk::Loads())
      if (load.format == format) units.push_back(load.adUnitId);
    return units;
  }
  // The app goes to the background and comes back, as a phone reports it.
  void LeaveAndComeBack() {
    app->SetPaused(true);
    Run(0.1);
    app->SetPaused(false);
  }
  AdsManager* manager = nullptr;
};

TEST_F(AdmobAdsSystemTest, TestModeRequestsThePublishedTestUnitsOfEveryFormat) {
  for (int playTime : {100, 200}) {  // both tiers
    SCOPED_TRACE(playTime);
    Restart();
    AdmobAdsSystem& admob = Start(playTime, [](AdsManager& m) { m.m_admobTestMode = true; });
    manager->ShowBanner(true);
    ASSERT_TRUE(RunUntil([&] {
      return admob.IsBannerShowing() && admob.IsInterstitialAdLoaded() &&
             admob.IsRewardedAdLoaded() && admob.IsRewardedInterstitialAdLoaded() &&
             admob.IsAppOpenAdLoaded();
    }));
    // Comparing with a one-element list checks the count as well as the unit: a second request of
    // a format would fail here.
    EXPECT_EQ(Units("banner"), std::vector<std::string>{AdmobAdsSystem::kTestBannerId});
    EXPECT_EQ(Units("interstitial"), std::vector<std::string>{AdmobAdsSystem::kTestInterstitialId});
    EXPECT_EQ(Units("rewarded"), std::vector<std::string>{AdmobAdsSystem::kTestRewardedId});
    EXPECT_EQ(Units("rewarded interstitial"),
              std::vector<std::string>{AdmobAdsSystem::kTestRewardedInterstitialId});
    EXPECT_EQ(Units("app-open"), std::vector<std::string>{AdmobAdsSystem::kTestAppOpenId});
  }
}

TEST_F(AdmobAdsSystemTest, InNoAdsOnlyTheRewardedFormatsAreRequested) {
  AdmobAdsSystem& admob = Start(0);
  ASSERT_TRUE(RunUntil(
      [&] { return admob.IsRewardedAdLoaded() && admob.IsRewardedInterstitialAdLoaded(); }));
  // Time for a stray interstitial or app-open request to appear before the lists are checked for
  // being empty.
  Run(5);
  EXPECT_TRUE(Units("interstitial").empty());
  EXPECT_TRUE(Units("app-open").empty());
  EXPECT_FALSE(manager->IsAppOpenAdLoaded());
}

TEST_F(AdmobAdsSystemTest, RequestExtrasFollowTheChildTagAndTheCollapsiblePosition) {
  using Tag = MobileAds::TagForChildDirectedTreatment;
  using Pos = MobileAds::AdPosition;
  // A child tag of True adds npa to every format, while False and Unspecified add nothing. The
  // collapsible extra goes to the banner alone, and only for Top or Bottom: TopLeft and Center
  // with collapsible set still expect an empty map.
  struct Case {
    Tag tag;
    Pos position;
    bool collapsible;
    Extras banner;
    Extras fullScreen;
  } cases[] = {
      {Tag::Unspecified, Pos::Bottom, false, {}, {}},
      {Tag::False, Pos::Bottom, true, {{"collapsible", "bottom"}}, {}},
      {Tag::Unspecified, Pos::Top, true, {{"collapsible", "top"}}, {}},
      {Tag::Unspecified, Pos::TopLeft, true, {}, {}},
      {Tag::Unspecified, Pos::Center, true, {}, {}},
      {Tag::True, Pos::Bottom, true, {{"npa", "1"}, {"collapsible", "bottom"}}, {{"npa", "1"}}},
      {Tag::True, Pos::Top, false, {{"npa", "1"}}, {{"npa", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position) * 10 + static_cast<int>(c.tag));
    Restart();
    AdmobAdsSystem& admob = Start(200, [&](AdsManager& m) {
      m.m_admobTagForChildDirectedTreatment = c.tag;
      m.m_admobBannerPosition = c.position;
    });
    manager->ShowBanner(c.collapsible);
    ASSERT_TRUE(RunUntil([&] {
      return admob.IsBannerShowing() && admob.IsInterstitialAdLoaded() &&
             admob.IsRewardedAdLoaded() && admob.IsRewardedInterstitialAdLoaded() &&
             admob.IsAppOpenAdLoaded();
    }));
    EXPECT_EQ(MobileAds::Sdk::RequestConfiguration(), c.tag);
    // One load for each of the five formats, so the loop below covers them all.
    ASSERT_EQ(MobileAds::Sdk::Loads().size(), 5u);
    for (const auto& load : MobileAds::Sdk::Loads())
      EXPECT_EQ(load.request.extras, load.format == "banner" ? c.banner : c.fullScreen)
          << load.format;
  }
}

TEST_F(AdmobAdsSystemTest, OnlyTheSecondReturnToTheAppAndNotTheReturnFromAnAdShowsAnAppOpenAd) {
  AdmobAdsSystem& admob = Start(200);
  // Both ads are ready before the first return, so an empty screen below cannot come from a
  // missing ad.
  ASSERT_TRUE(
      RunUntil([&] { return admob.IsAppOpenAdLoaded() && admob.IsInterstitialAdLoaded(); }));

  LeaveAndComeBack();  // the return that follows the launch
  EXPECT_FALSE(Network().fullScreenShowing());
  LeaveAndComeBack();
  ASSERT_TRUE(Network().fullScreenShowing());
  EXPECT_EQ(Network().showingKind(), SimulatedAdKind::AppOpen);
  EXPECT_FALSE(manager->m_checkForAppOpenAdAtStartup);
  Network().CloseFullScreen();
  ASSERT_TRUE(RunUntil([&] { return admob.IsAppOpenAdLoaded(); }, 30)) << "a new one is forced";
  EXPECT_TRUE(Logged("[AppOpenAd.OnClosedEvent]"));

  // An interstitial pauses the app; coming back from it shows no app-open ad, once.
  manager->ShowInterstitialAd();
  ASSERT_TRUE(Network().fullScreenShowing());
  EXPECT_TRUE(admob.AppPausedInternally());
  // Closing the ad brings the app back, and that return spends the mark set by the show; the next
  // real return shows an app-open ad again.
  Network().CloseFullScreen();
  EXPECT_FALSE(Network().fullScreenShowing());
  EXPECT_TRUE(Logged("App paused internally/intentionally. Show AppOpenAd cancelled"));
  EXPECT_FALSE(admob.AppPausedInternally()) << "used up by that one attempt";
  Run(0.1);
  LeaveAndComeBack();
  ASSERT_TRUE(Network().fullScreenShowing());
  EXPECT_EQ(Network().showingKind(), SimulatedAdKind::AppOpen);
  Network().CloseFullScreen();

  // A link the app opens itself: the same.
  ASSERT_TRUE(RunUntil([&] { return admob.IsAppOpenAdLoaded(); }, 30));
  // Sets by hand the same mark that showing an interstitial sets; an ad is loaded, so only the
  // mark holds it back.
  manager->SetAppPausedInternally();
  LeaveAndComeBack();
  EXPECT_FALSE(Network().fullScreenShowing());
}

TEST_F(AdmobAdsSystemTest, AnAppOpenAdFourHoursOldIsNotLoadedAndIsReplaced) {
  AdmobAdsSystem& admob = Start(200);
  ASSERT_TRUE(RunUntil([&] { return admob.IsAppOpenAdLoaded(); }));
  // Read just after the load, so the ad is slightly older than the offsets below say; the
  // one-second margin covers that.
  const auto loadedAt = std::chrono::system_clock::now();
  admob.utcNow = [loadedAt] { return loadedAt + std::chrono::hours(4) - std::chrono::seconds(1); };
  EXPECT_TRUE(admob.IsAppOpenAdLoaded());
  // The clock now stands still at four hours, so the replacement loaded under it has age zero and
  // counts as loaded.
  admob.utcNow = [loadedAt] { return loadedAt + std::chrono::hours(4); };
  EXPECT_FALSE(manager->IsAppOpenAdLoaded());
  ASSERT_TRUE(RunUntil([&] { return admob.IsAppOpenAdLoaded(); }, 30));
  EXPECT_EQ(Units("app-open").size(), 2u);
}

TEST_F(AdmobAdsSystemTest, ARewardIsGrantedOnlyForAnAdWatchedToTheEnd) {
  AdmobAdsSystem& admob = Start(200);
  int rewards = 0;
  Subscription s = AdsManager::OnRewardEarned.Subscribe([&] { ++rewards; });
  ASSERT_TRUE(RunUntil([&] { return admob.IsRewardedAdLoaded(); }));
  manager->ShowRewarded();
  // The simulated ad lasts 3 s: closing at 2.5 s earns nothing, closing at 3.2 s below earns the
  // reward.
  Run(settings.length - 0.5);
  Network().CloseFullScreen();
  Run(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(Logged("[Rewarded.OnClosedEvent]"));

  ASSERT_TRUE(RunUntil([&] { return admob.IsRewardedAdLoaded(); })) << "closing forces a new one";
  manager->ShowRewarded();
  Run(settings.length + 0.2);
  Network().CloseFullScreen();
  Run(0.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Logged("[Rewarded.OnUserEarnedRewardEvent]"));

  ASSERT_TRUE(RunUntil([&] { return admob.IsRewardedInterstitialAdLoaded(); }));
  manager->ShowRewardedInterstitial();
  Run(settings.length + 0.2);
  Network().CloseFullScreen();
  Run(0.1);
  EXPECT_EQ(rewards, 2) << "a rewarded interstitial earns through the same event";
}

TEST_F(AdmobAdsSystemTest, ImpressionsRaisePaidEventsAndTapsMarkTheAppsOwnPause) {
  AdmobAdsSystem& admob = Start(200);
  std::vector<MobileAds::AdValue> paid;
  Subscription s =
      AdsManager::OnPaidEvent_Admob.Subscribe([&](MobileAds::AdValue v) { paid.push_back(v); });
  int bannerTaps = 0, interstitialTaps = 0;
  Subscription b = AdsManager::OnBannerClicked.Subscribe([&] { ++bannerTaps; });
  Subscription i = AdsManager::OnInterstitialClicked.Subscribe([&] { ++interstitialTaps; });
  manager->ShowBanner(false);
  ASSERT_TRUE(RunUntil([&] { return admob.IsBannerShowing() && admob.IsInterstitialAdLoaded(); }));
  Run(0.1);
  // Only the banner has been seen so far: the loaded interstitial raises its paid event when it is
  // shown, which makes two below.
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_GT(paid[0].valueMicros, 0);
  EXPECT_EQ(paid[0].currencyCode, "USD");
  EXPECT_TRUE(Logged("[Banner.OnPaidEvent]"));

  LeaveAndComeBack();  // the return after the launch
  manager->ShowInterstitialAd();
  Network().TapAd();
  Network().CloseFullScreen();  // this return uses up the mark the show made
  Run(0.1);
  EXPECT_EQ(interstitialTaps, 1);
  EXPECT_TRUE(admob.AppPausedInternally()) << "the tap on the ad marks the next return too";
  EXPECT_EQ(paid.size(), 2u);
  EXPECT_TRUE(Logged("[Interstitial.OnPaidEvent]"));
  EXPECT_TRUE(Logged("[Interstitial.OnClickedEvent]"));
  // The tap went to the interstitial and must not reach the banner's event.
  EXPECT_EQ(bannerTaps, 0);
}

TEST_F(AdmobAdsSystemTest, ClosingAnInterstitialForcesTheNextRequest) {
  AdmobAdsSystem& admob = Start(200, [](AdsManager& m) {
    m.m_useRewarded = m.m_useRewardedInterstitial = m.m_useAppOpenAd = false;
  });
  ASSERT_TRUE(RunUntil([&] { return admob.IsInterstitialAdLoaded(); }));
  manager->ShowInterstitialAd();
  Network().CloseFullScreen();
  // Two seconds leave room for the 0.5 s load but not for the regular interval.
  ASSERT_TRUE(RunUntil([&] { return admob.IsInterstitialAdLoaded(); }, 2))
      << "requested again at once, not after the 60 s interval";
  EXPECT_EQ(Units("interstitial").size(), 2u);
  // An ad is loaded here, so the refusal comes from the gap between shows and not from an empty
  // stock.
  manager->ShowInterstitialAd();
  EXPECT_FALSE(Network().fullScreenShowing()) << "the gap since the last close";
  EXPECT_TRUE(
      Logged("Max interstitial interval has not been reached. Show interstitial cancelled"));
}

TEST_F(AdmobAdsSystemTest, BannerHeightIsAFractionOfTheScreen) {
  using Size = AdmobAdsSystem::BannerSize;
  // Heights are in density-independent units, scaled by dpi / 160 and divided by the screen
  // height. At 420 dpi the scale is 2.625, so a 90-unit banner takes 236.25 of 1920 pixels, about
  // 0.123. At 640 dpi the scale is 4 and 360 / 1920 = 0.1875 is cut to 0.15. A standard banner is
  // 50 units high on the phone and 90 on the tablet.
  struct Case {
    bool use;
    Size size;
    int w, h;
    float dpi;
    float expected;
  } cases[] = {
      {true, Size::ADAPTIVE, 1080, 1920, 420, 90 * 2.625f / 1920},
      {true, Size::ADAPTIVE, 1440, 1920, 640, 0.15f},  // 0.1875 is capped
      {true, Size::STANDARD, 1080, 1920, 420, 50 * 2.625f / 1920},
      {true, Size::STANDARD, 1600, 2560, 240, 90 * 1.5f / 2560},  // a tablet
      {false, Size::ADAPTIVE, 1080, 1920, 420, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    Restart();
    DeviceScreen::SetMetrics(c.w, c.h, c.dpi);
    AdmobAdsSystem& admob = Start(200, [&](AdsManager& m) {
      m.m_useBanner = c.use;
      m.m_admobBannerSize = c.size;
    });
    EXPECT_NEAR(admob.GetBannerHeight(), c.expected, 1e-6);
    EXPECT_NEAR(manager->GetBannerHeight(), c.expected, 1e-6);
  }
  // The metrics are static and TearDown leaves them alone, so the test ends on fixed values
  // whatever case comes last.
  DeviceScreen::SetMetrics(1080, 1920, 420);
}

}  // namespace
