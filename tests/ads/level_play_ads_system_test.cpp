/*
 * Runs the LevelPlay system behind a manager whose country is set to Russia, on the simulated
 * network. Start builds the pair and returns once the system exists, which can be before the SDK
 * is ready, so tests wait for the state they need. Requests for ads go in through the manager,
 * while results are read from the system, the SDK's recorded settings, the log and the manager's
 * static events. The tests cover consent, banner heights, the shared request slot, reloads and
 * rewards.
 */
#include "ads/level_play_ads_system.h"

#include <map>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "ads_fixture.h"
#include "platform/sdk/device_screen.h"
#include "platform/sdk/level_play_sdk.h"

namespace {
using Orvalis::AdFormat;
using Orvalis::AdsManager;
using Orvalis::LevelPlayAdsSystem;

class LevelPlayAdsSystemTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // This country is what makes the manager create LevelPlay, and Start relies on it for its
    // cast.
    NativeLocale::SetCountryOverride("RU");
  }
  LevelPlayAdsSystem& Start(const std::function<void(AdsManager&)>& configure = {}) {
    manager = &MakeManager([&](AdsManager& m) {
      m.m_useBanner = m.m_useInterstitial = m.m_useRewarded = true;
      // The spaces are deliberate: the SDK is expected to receive the key trimmed, as "key-1".
      m.m_androidLevelPlayAppKey = "  key-1  ";
      // Runs after the defaults, so a test can switch off formats that are enabled above.
      if (configure) configure(m);
    });
    RecordLogs();
    Run(0.1);
    auto* system = dynamic_cast<LevelPlayAdsSystem*>(manager->AdsSystem());
    EXPECT_NE(system, nullptr);
    return *system;
  }
  AdsManager* manager = nullptr;
};

TEST_F(LevelPlayAdsSystemTest, MetadataAndConsentFollowTheChildDirectedTag) {
  using Meta = std::map<std::string, std::string>;
  struct Case {
    bool childDirected;
    Meta meta;
    bool consent;
  } cases[] = {
      {false, {{"is_child_directed", "false"}}, true},
      {true, {{"is_deviceid_optout", "true"}, {"is_child_directed", "true"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.childDirected);
    Restart();
    LevelPlayAdsSystem& system =
        Start([&](AdsManager& m) { m.m_levelPlayTagForChildDirectedTreatment = c.childDirected; });
    // Compared as a whole map, so an extra or missing entry fails as well. This is read before
    // waiting for the SDK to finish its start, as the settings must be in place by then.
    EXPECT_EQ(LevelPlay::Sdk::MetaData(), c.meta);
    EXPECT_EQ(LevelPlay::Sdk::Consent(), c.consent);
    EXPECT_EQ(LevelPlay::Sdk::AppKey(), "key-1");
    ASSERT_TRUE(RunUntil([&] { return system.IsSDKInitialized(); }));
    EXPECT_TRUE(Logged("Initializing LevelPlay SDK..."));
    EXPECT_TRUE(
        Logged("[OnLevelPlayInitializedEvent]: version " + LevelPlay::Sdk::PluginVersion()));
    EXPECT_EQ(manager->CurrentAdPhase(), std::nullopt) << "no phase holds anything back here";
  }
}

// SMART picks 90 points when the screen height exceeds 720 times the rounded density, and 50
// otherwise. Density is dpi / 160: 420 gives 2.625, rounded to 3, so the limit is 2160 pixels. A
// half rounds to the even number, which is why 400 dpi gives 2 and a limit of only 1440.
TEST_F(LevelPlayAdsSystemTest, BannerHeightsBySizeAndScreen) {
  using Size = LevelPlayAdsSystem::BannerSize;
  struct Case {
    Size size;
    int h;
    float dpi;
    int points;
  } cases[] = {
      {Size::BANNER, 1920, 420, 50},
      {Size::LARGE, 1920, 420, 90},
      {Size::RECTANGLE, 1920, 420, 250},
      {Size::SMART, 1920, 420, 50},           // 2.625 rounds to 3; 1920 <= 2160
      {Size::SMART, 2400, 420, 90},           // 2400 > 2160
      {Size::SMART, 1920, 400, 90},           // 2.5 rounds to the even 2; 1920 > 1440
      {Size::SMART, 2000, 560, 50},           // 3.5 rounds to the even 4; 2000 <= 2880
      {static_cast<Size>(9), 1920, 420, 50},  // any other value is SMART
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.size)) + " " + std::to_string(c.h) + " " +
                 std::to_string(c.dpi));
    DeviceScreen::SetMetrics(1080, c.h, c.dpi);
    EXPECT_EQ(LevelPlayAdsSystem::BannerHeightPoints(c.size), c.points);
    EXPECT_EQ(LevelPlay::Sdk::BannerHeightDp(LevelPlayAdsSystem::SdkSize(c.size)), c.points)
        << "the strip the SDK draws is as high as the height the game reads";
  }
  DeviceScreen::SetMetrics(1080, 1920, 420);
  Restart();
  LevelPlayAdsSystem& system = Start();
  // The height is a fraction of the screen and uses the exact density, unlike the SMART choice: 50
  // points are 131.25 pixels, about 0.068 of 1920.
  EXPECT_NEAR(system.GetBannerHeight(), 50 * 2.625f / 1920, 1e-6);
  manager->ShowBanner(true);  // never collapsible: an ordinary banner
  ASSERT_TRUE(RunUntil([&] { return system.IsBannerShowing(); }));
  EXPECT_NEAR(Network().bannerHeightFraction(), system.GetBannerHeight(), 1e-4);
  EXPECT_EQ(manager->CurrentBanner(), Orvalis::BannerType::COLLAPSIBLE)
      << "the manager keeps the wish";
}

TEST_F(LevelPlayAdsSystemTest, ABannerResultFreesTheSlotForTheOtherFormats) {
  settings.fill = 0;  // the banner fails ...
  Restart();
  LevelPlayAdsSystem& system =
      Start([](AdsManager& m) { m.m_useInterstitial = m.m_useRewarded = false; });
  manager->ShowBanner(false);
  ASSERT_TRUE(RunUntil([&] { return system.IsSDKInitialized(); }));
  Run(0.05);
  EXPECT_EQ(system.CurrentRequest(), AdFormat::BANNER);
  // Enabled while the banner request is still in flight, so the interstitial has to wait for that
  // result. Although the result is a failure, it must free the slot.
  manager->m_useInterstitial = true;
  Run(0.6);
  EXPECT_TRUE(Logged("[Banner.OnFailedToLoadEvent]: No fill"));
  EXPECT_TRUE(Logged("Banner temporarily DISABLED"));
  EXPECT_EQ(system.CurrentRequest(), AdFormat::INTERSTITIAL) << "the interstitial went out next";
  Run(0.6);
  EXPECT_TRUE(Logged("[Interstitial.OnFailedToLoadEvent]: No fill"));
  EXPECT_EQ(system.GetMetrics(AdFormat::BANNER).GetValue(Orvalis::Metrics::AdMetric::NOFILL), 1);
}

TEST_F(LevelPlayAdsSystemTest, TappingAnInterstitialForcesARequestClosingDoesNot) {
  LevelPlayAdsSystem& system = Start([](AdsManager& m) { m.m_useRewarded = false; });
  ASSERT_TRUE(RunUntil([&] { return system.IsInterstitialAdLoaded(); }));
  manager->ShowInterstitialAd();
  ASSERT_TRUE(Network().fullScreenShowing());
  Network().CloseFullScreen();
  // Far longer than a load takes, so a request made on closing would have delivered an ad by now.
  Run(10);
  EXPECT_FALSE(system.IsInterstitialAdLoaded()) << "the next request waits for the interval";
  EXPECT_TRUE(Logged("[Interstitial.OnClosedEvent]"));
  EXPECT_EQ(system.GetMetrics(AdFormat::INTERSTITIAL).GetValue(Orvalis::Metrics::AdMetric::REQUEST),
            1);
  Run(51);  // 60 s after the first request
  ASSERT_TRUE(system.IsInterstitialAdLoaded());

  Run(30);  // past the gap since the close
  manager->ShowInterstitialAd();
  ASSERT_TRUE(Network().fullScreenShowing());
  Network().TapAd();
  Network().CloseFullScreen();
  EXPECT_TRUE(Logged("[Interstitial.OnAdClickedEvent]"));
  // Two seconds are far below the 60 s interval, so only a forced request can bring an ad this
  // soon.
  ASSERT_TRUE(RunUntil([&] { return system.IsInterstitialAdLoaded(); }, 2)) << "forced by the tap";
}

TEST_F(LevelPlayAdsSystemTest, ARewardOnlyForAWatchedAdAndImpressionsArePassedOn) {
  LevelPlayAdsSystem& system = Start([](AdsManager& m) { m.m_useInterstitial = false; });
  int rewards = 0;
  std::vector<LevelPlay::ImpressionData> impressions;
  Subscription r = AdsManager::OnRewardEarned.Subscribe([&] { ++rewards; });
  Subscription p = AdsManager::OnPaidEvent_LevelPlay.Subscribe(
      [&](LevelPlay::ImpressionData d) { impressions.push_back(d); });
  // The ad closed early comes first, so the running count must stay at 0 and then reach 1.
  for (bool watch : {false, true}) {
    ASSERT_TRUE(RunUntil([&] { return system.IsRewardedAdLoaded(); }));
    manager->ShowRewarded();
    Run(watch ? settings.length + 0.2 : 1.0);
    Network().CloseFullScreen();
    Run(0.1);
    EXPECT_EQ(rewards, watch ? 1 : 0);
  }
  EXPECT_TRUE(Logged("[Rewarded.OnAdRewardedEvent]"));
  EXPECT_TRUE(Logged("[Rewarded.OnAdClosedEvent]"));
  // One impression for each ad shown, including the one closed early that earned no reward.
  ASSERT_EQ(impressions.size(), 2u);
  EXPECT_EQ(impressions[0].adUnit, "rewarded_video");
  EXPECT_GT(impressions[0].revenue, 0);
}

}  // namespace
