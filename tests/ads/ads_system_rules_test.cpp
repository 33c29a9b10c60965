// The rules every ad system applies, seen through the first network's system on the simulated
// network: the one request slot, the banner retry, the full-screen gap, the reload after a close,
// and rewards that are earned only by watching to the end.
#include "ads/admob_ads_system.h"
#include "ads/i_ads_system.h"
#include "ads_fixture.h"

namespace {
using Orvalis::AdFormat;
using Orvalis::AdsManager;

class AdsSystemRulesTest : public AdsFixture {
 protected:
  struct Counted {
    AdFormat format;
    int requests, fills, noFills;
    float at;
  };
  void RecordMetrics() {
    _metrics = AdsManager::OnMetricsUpdated.Subscribe([this](AdFormat f, int r, int fi, int n) {
      counted.push_back({f, r, fi, n, Time::time()});
    });
  }
  int Requests(AdFormat format) const {
    int r = 0;
    for (const auto& c : counted)
      if (c.format == format) r = c.requests;
    return r;
  }
  std::vector<Counted> counted;

 private:
  Subscription _metrics;
};

TEST_F(AdsSystemRulesTest, OneRequestInFlightForAllFormats) {
  StorePlayTime(200);
  RecordMetrics();
  AdsManager& m = MakeManager([](AdsManager& a) { a.m_useBanner = a.m_useInterstitial = true; });
  Run(0.1);
  m.ShowBanner(false);  // served when the SDK completes, before the loop's first look
  ASSERT_TRUE(RunUntil([&] { return m.IsInterstitialAdLoaded(); }));
  ASSERT_GE(counted.size(), 4u);
  // banner request, banner fill, then interstitial request, interstitial fill
  EXPECT_EQ(counted[0].format, AdFormat::BANNER);
  EXPECT_EQ(counted[1].format, AdFormat::BANNER);
  EXPECT_EQ(counted[1].fills, 1);
  EXPECT_EQ(counted[2].format, AdFormat::INTERSTITIAL);
  EXPECT_GE(counted[2].at, counted[1].at) << "the interstitial waited for the banner's result";
}

TEST_F(AdsSystemRulesTest, AFailedBannerIsRequestedAgainAfterItsInterval) {
  settings.fill = 0;
  Restart();
  RecordLogs();
  RecordMetrics();
  StorePlayTime(200);
  AdsManager& m = MakeManager([](AdsManager& a) { a.m_useBanner = true; });
  Run(0.1);
  m.ShowBanner(false);
  Run(2);
  EXPECT_EQ(Requests(AdFormat::BANNER), 1);
  EXPECT_TRUE(Logged("[Banner.OnFailedToLoadEvent]: "));
  EXPECT_TRUE(Logged("Banner temporarily DISABLED"));
  Run(58);  // 60 s after the failure, not yet
  EXPECT_EQ(Requests(AdFormat::BANNER), 1);
  Run(1.5);
  EXPECT_EQ(Requests(AdFormat::BANNER), 2);
  EXPECT_TRUE(m.ShouldShowBanner()) << "the wish outlives the failures";

  m.DestroyBanner();  // stops the waiting retry
  Run(70);
  EXPECT_EQ(Requests(AdFormat::BANNER), 2);
  EXPECT_FALSE(m.ShouldShowBanner());
}

TEST_F(AdsSystemRulesTest, FullScreenGapCountsFromTheLastClose) {
  StorePlayTime(200);
  RecordLogs();
  AdsManager& m = MakeManager([](AdsManager& a) {
    a.m_useInterstitial = true;
    a.m_timeBetweenInterAdRequests = 5;
  });
  ASSERT_TRUE(RunUntil([&] { return m.IsInterstitialAdLoaded(); }));
  EXPECT_TRUE(m.WillInterstitialBeShown()) << "the first may show at once";
  m.ShowInterstitialAd();
  ASSERT_TRUE(Network().fullScreenShowing());
  Run(1);
  Network().CloseFullScreen();  // an interstitial may be closed early
  ASSERT_TRUE(RunUntil([&] { return m.IsInterstitialAdLoaded(); })) << "requested again on close";

  Run(28);
  m.ShowInterstitialAd();
  EXPECT_FALSE(Network().fullScreenShowing());
  EXPECT_TRUE(Logged("Max interstitial interval has not been reached. Show interstitial cancelled"));
  Run(2.5);
  EXPECT_TRUE(m.WillInterstitialBeShown());
  m.ShowInterstitialAd();
  EXPECT_TRUE(Network().fullScreenShowing());
}

TEST_F(AdsSystemRulesTest, RewardOnlyForAWatchedAdAndAReloadAfterEveryClose) {
  StorePlayTime(0);  // rewarded ads are never held back
  RecordMetrics();
  int rewards = 0;
  Subscription s = AdsManager::OnRewardEarned.Subscribe([&] { ++rewards; });
  AdsManager& m = MakeManager([](AdsManager& a) { a.m_useRewarded = true; });
  ASSERT_TRUE(RunUntil([&] { return m.IsRewardedAdLoaded(); }));

  m.ShowRewarded();
  ASSERT_TRUE(Network().fullScreenShowing());
  Run(1);
  Network().CloseFullScreen();  // closed early: nothing earned
  Run(0.1);
  EXPECT_EQ(rewards, 0);
  ASSERT_TRUE(RunUntil([&] { return m.IsRewardedAdLoaded(); }, 2))
      << "forced again at once, not after the 20 s interval";
  EXPECT_EQ(Requests(AdFormat::REWARDED), 2);

  m.ShowRewarded();
  Run(settings.length + 0.5);  // watched to the end
  Network().CloseFullScreen();
  Run(0.1);
  EXPECT_EQ(rewards, 1);

  m.ShowRewarded();  // nothing loaded yet: refused, no reward
  EXPECT_FALSE(Network().fullScreenShowing());
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsSystemRulesTest, ResumingShowsAnAppOpenAdExceptAfterAnInternalPause) {
  StorePlayTime(200);
  RecordLogs();
  AdsManager& m = MakeManager([](AdsManager& a) { a.m_useAppOpenAd = true; });
  ASSERT_TRUE(RunUntil([&] { return m.IsAppOpenAdLoaded(); }));
  auto away = [&] {
    app->SetPaused(true);
    Run(1);
    app->SetPaused(false);
    Run(0.1);
  };
  away();  // the first return after launch
  EXPECT_FALSE(Network().fullScreenShowing());

  m.SetAppPausedInternally();  // e.g. before opening the store page
  away();
  EXPECT_FALSE(Network().fullScreenShowing());
  EXPECT_TRUE(Logged("App paused internally/intentionally. Show AppOpenAd cancelled"));

  away();  // the flag was used up by that one return
  EXPECT_TRUE(Network().fullScreenShowing());
  EXPECT_EQ(Network().showingKind(), SimulatedAdKind::AppOpen);
}
}  // namespace
