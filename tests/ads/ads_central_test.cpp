/*
 * Checks the AdsCentral facade with and without an ads manager behind it, and the passing on of
 * consent to the mediated networks. Facade builds the manager first and the facade second; the
 * tests then wait for loads, call the facade and read the simulated network, the facade's events
 * or the effect of the stored reward action.
 */
#include "ads/ads_central.h"

#include <optional>
#include <vector>

#include "ads/mediated_networks_user_consent.h"
#include "ads_fixture.h"
#include "platform/sdk/device_screen.h"
#include "platform/sdk/mediation_adapters.h"

namespace {
using Orvalis::AdsManager;

class AdsCentralTest : public AdsFixture {
 protected:
  // A facade over a manager past the no-ads stretch, with interstitials and rewarded ads.
  AdsCentral& Facade() {
    StorePlayTime(100);
    MakeManager([](AdsManager& m) { m.m_useInterstitial = m.m_useRewarded = true; });
    return Make<AdsCentral>();
  }
  template <class T>
  static T& Make() {
    Construction scope;
    return GameObject::Create("Ads Central")->AddComponent<T>();
  }
  AdsManager& Manager() { return *AdsManager::Instance; }
  // Lets the countdown run out (when `toTheEnd`), then taps the close button.
  void Watch(bool toTheEnd) {
    // A fatal assertion in a helper ends only the helper, so the calling test goes on to its own
    // checks.
    ASSERT_TRUE(Network().fullScreenShowing());
    if (toTheEnd) {
      ASSERT_TRUE(RunUntil([] { return Network().rewardEarned(); }));
    }
    Network().CloseFullScreen();
    // Frames for the reward and the closing to reach the facade before anything is counted.
    Run(0.5);
  }
};

TEST_F(AdsCentralTest, FirstInterstitialOfARunShowsNothingAndTheSecondShowsOne) {
  AdsCentral& ads = Facade();
  // An ad is ready before the first call, so nothing showing is the facade's choice and not an
  // empty stock.
  ASSERT_TRUE(RunUntil([&] { return Manager().IsInterstitialAdLoaded(); }));
  ads.ShowInterstitial(true);  // forcing changes nothing
  Run(0.5);
  EXPECT_FALSE(Network().fullScreenShowing());
  EXPECT_FALSE(ads._firstInterstitial);
  ads.ShowInterstitial(false);
  EXPECT_TRUE(Network().fullScreenShowing());
  EXPECT_EQ(Network().showingKind(), SimulatedAdKind::Interstitial);
  EXPECT_EQ(DeviceScreen::SleepTimeout(), DeviceScreen::kNeverSleep);
}

TEST_F(AdsCentralTest, RewardActionRunsOnceAndOnlyWhenEarned) {
  struct Case {
    const char* name;
    bool toTheEnd;
    int runs, pauses;
  } cases[] = {{"watched to the end", true, 1, 2}, {"closed early", false, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    AdsCentral& ads = Facade();
    int pauses = 0, first = 0, second = 0;
    Subscription s = AdsCentral::OnApplicationPause.Subscribe([&] { ++pauses; });
    ads.ShowRewarded([&] { ++first; });  // no ad yet: nothing shows, the action waits
    EXPECT_FALSE(Network().fullScreenShowing());
    ASSERT_TRUE(RunUntil([&] { return ads.IsRewardedReady(); }));
    ads.ShowRewarded([&] { ++second; });  // replaces the first action
    Watch(c.toTheEnd);
    // The second call overwrote the waiting action, so the first never runs, even when a reward is
    // earned.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, c.runs);
    EXPECT_EQ(pauses, 1 + 1 + (c.runs > 0 ? 1 : 0));  // one per ShowRewarded, one per reward
  }
}

TEST_F(AdsCentralTest, WithoutManagerOnlyThePauseNoticeAndTheActionRemain) {
  AdsCentral& ads = Make<AdsCentral>();
  EXPECT_EQ(AdsCentral::instance.get(), &ads);
  int pauses = 0, runs = 0;
  Subscription s = AdsCentral::OnApplicationPause.Subscribe([&] { ++pauses; });
  EXPECT_FALSE(ads.IsRewardedReady());
  ads.ShowBanner();
  // Two calls, because the facade swallows the first interstitial of a run; the second gets past
  // that and meets the absent manager.
  ads.ShowInterstitial(false);
  ads.ShowInterstitial(false);
  ads.PauseInternally();
  ads.ShowRewarded([&] { ++runs; });
  // Read before SetReward, since a reward raises the pause notice too.
  EXPECT_EQ(pauses, 1);
  ads.SetReward();  // a reward reported all the same runs the stored action
  EXPECT_EQ(runs, 1);
}

TEST_F(AdsCentralTest, ALaterFacadeRemovesItsObjectAndTheFirstStays) {
  AdsCentral* first = nullptr;
  // A Ref turns empty when its object is destroyed, which is what the last check reads.
  Ref<GameObject> second;
  {
    Construction scope;
    first = &GameObject::Create("First")->AddComponent<AdsCentral>();
    second = GameObject::Create("Second");
    second->AddComponent<AdsCentral>();
  }
  Run(0.1);
  EXPECT_EQ(AdsCentral::instance.get(), first);
  EXPECT_FALSE(second);
}

TEST_F(AdsCentralTest, RewardedLoadedReachesListenersThroughTheFacade) {
  Facade();
  int loaded = 0;
  Subscription s = AdsCentral::OnRewardedLoaded.Subscribe([&] { ++loaded; });
  ASSERT_TRUE(RunUntil([&] { return loaded > 0; }));
  EXPECT_EQ(loaded, 1);
}

TEST_F(AdsCentralTest, ConsentReachesEachMediatedNetwork) {
  using namespace MobileAds::Mediation;
  struct Case {
    bool consent;
    // An empty list means Meta was told of the consent; no value means it was told nothing.
    std::optional<std::vector<std::string>> meta;  // Meta is told only a consent
  } cases[] = {{true, std::vector<std::string>{}}, {false, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.consent);
    // The networks keep their consent in static state: without the reset, the empty list from the
    // first case would still be there when the second expects none.
    ResetConsents();
    Log::ClearRecent();
    Make<MediatedNetworksUserConsent>().CanCollectUserData(c.consent);
    EXPECT_EQ(AppLovin::HasUserConsent(), c.consent);
    EXPECT_EQ(Pangle::GDPRConsent(), c.consent ? 1 : 0);
    EXPECT_EQ(AudienceNetwork::DataProcessingOptions(), c.meta);
    EXPECT_NE(Log::Recent().find(std::string("AppLovin: user consent ") +
                                 (c.consent ? "true" : "false")),
              std::string::npos);
  }
}

}  // namespace
