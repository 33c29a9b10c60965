// The autoplay robot and ads: it closes a paying-nothing ad after a look, sits through a rewarded
// ad until the reward is earned, and reports every ad it saw.
#include "app/autoplay_ad_watcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "ads/ads_central.h"
#include "ads/ads_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/sdk/native_locale.h"
#include "platform/sdk/simulated_ad_network.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/event_system.h"

namespace {
using Orvalis::AdsManager;

// Builds the ads objects by hand, without scenes, on a network that fills every request and never
// fails, so the time an ad stays up depends on the watcher and on the four-second ad length.
class AutoplayAdWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 200);
    NativeLocale::SetCountryOverride("US");
    SimulatedAdSettings s;
    s.fill = 1;
    s.failure = 0;
    s.init = s.latency = 0.2f;
    s.length = 4;
    SimulatedAdNetwork::Install(s);
    // The watcher writes its reports through this static pointer into the fixture's own stream.
    // TearDown has to clear it, because the stream dies with the fixture.
    AutoplayAdWatcher::sink = &out;
    // Lives until the end of SetUp and so spans the whole building of the ads object, whose flags
    // and ids are filled in only after AddComponent has returned.
    Construction scope;
    GameObject* ads = GameObject::Create("Ads");
    AdsManager& m = ads->AddComponent<AdsManager>();
    m.m_useInterstitial = m.m_useRewarded = true;
    m.m_androidInterstitialID = {"inter", "inter"};
    m.m_androidRewardedID = "rewarded";
    ads->AddComponent<AdsCentral>();
    AutoplayAdWatcher::Ensure();
  }
  void TearDown() override {
    AutoplayAdWatcher::sink = nullptr;
    NativeLocale::SetCountryOverride(std::nullopt);
  }
  // Seconds until the full-screen ad is gone (at most `limit`).
  double SecondsOnScreen(double limit = 20) {
    // Counts simulated frames, not wall time. An ad that never closes gives about the limit, 20,
    // which fails the caller's upper bound instead of hanging the test.
    double t = 0;
    for (; t < limit && SimulatedAdNetwork::Find()->fullScreenShowing(); t += 1.0 / 60)
      app.Step(1.0 / 60);
    return t;
  }

  App app;
  EventSystem events{&app};
  std::ostringstream out;
};

TEST_F(AutoplayAdWatcherTest, ClosesAnInterstitialAfterALookAndARewardedAdOnlyOnceEarned) {
  AdsManager& m = *AdsManager::Instance;
  AdsCentral& ads = *AdsCentral::instance;
  for (int i = 0; i < 300 && !(m.IsInterstitialAdLoaded() && m.IsRewardedAdLoaded()); ++i)
    app.Step(1.0 / 60);
  ASSERT_TRUE(m.IsInterstitialAdLoaded() && m.IsRewardedAdLoaded());

  m.ShowInterstitialAd();
  ASSERT_TRUE(SimulatedAdNetwork::Find()->fullScreenShowing());
  const double interstitial = SecondsOnScreen();
  EXPECT_GE(interstitial, AutoplayAdWatcher::kLookSeconds);
  // The 0.2 seconds of slack are twelve frames, enough for the watcher to notice and close the ad
  // but too little for a second look.
  EXPECT_LT(interstitial, AutoplayAdWatcher::kLookSeconds + 0.2);

  app.RunSeconds(31);  // the gap between full-screen ads
  int rewards = 0;
  ads.ShowRewarded([&] { ++rewards; });
  ASSERT_TRUE(SimulatedAdNetwork::Find()->fullScreenShowing());
  const double rewarded = SecondsOnScreen();
  EXPECT_GE(rewarded, 4) << "watched to the end";
  EXPECT_LT(rewarded, 4.2);
  app.RunSeconds(0.5);
  EXPECT_EQ(rewards, 1);
  // Comparing the whole text also fixes the order and allows one line per ad, so a repeated report
  // would fail.
  EXPECT_EQ(out.str(),
            "Ad: Interstitial on ADMOB, reward: none\n"
            "Ad: Rewarded on ADMOB, reward: earned\n");
}

}  // namespace
