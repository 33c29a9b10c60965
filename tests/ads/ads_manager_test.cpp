/*
 * Builds an AdsManager on a simulated app and checks what it decides from the country, the stored
 * play time and the device memory, and what then gets through to the ad system. Country and play
 * time are set before the manager is built, because it reads them while starting. A short run then
 * lets the ad system appear before a test asks for ads. The region chooses the network; on AdMob
 * the phase also decides which formats are held back and which ad unit is requested. The manager's
 * events are static, so tests can subscribe before an instance exists and catch what is raised
 * during start-up.
 */
#include "ads/ads_manager.h"

#include <optional>

#include "ads/admob_ads_system.h"
#include "ads/i_ads_system.h"
#include "ads/level_play_ads_system.h"
#include "platform/sdk/device_screen.h"
#include "ads_fixture.h"

namespace {
using Orvalis::AdFormat;
using Orvalis::AdNetwork;
using Orvalis::AdPhase;
using Orvalis::AdsManager;
using Orvalis::Region;

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, RegionPicksTheNetworkAndOnlyTheRestOfTheWorldHasAPhase) {
  struct Case {
    const char* country;
    Region region;
    AdNetwork network;
    bool hasPhase;
  } cases[] = {
      {"DE", Region::REST_OF_WORLD, AdNetwork::ADMOB, true},
      {"RU", Region::RUSSIA, AdNetwork::LEVELPLAY, false},
      {"", Region::REST_OF_WORLD, AdNetwork::ADMOB, true},  // a device that names no country
      {"UA", Region::REST_OF_WORLD, AdNetwork::ADMOB, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    NativeLocale::SetCountryOverride(c.country);
    Restart();
    RecordLogs();
    // Starts empty, so an event that is never raised fails the comparison below instead of
    // matching a default region.
    std::optional<Region> announced;
    Subscription s = AdsManager::OnRegionDetected.Subscribe([&](Region r) { announced = r; });
    AdsManager& m = MakeManager();
    Run(0.1);
    EXPECT_EQ(m.CurrentRegion(), c.region);
    EXPECT_EQ(announced, c.region);
    // Stops the whole test, remaining rows included, because the next check calls through this
    // pointer.
    ASSERT_NE(m.AdsSystem(), nullptr);
    EXPECT_EQ(m.AdsSystem()->NetworkName(), c.network);
    EXPECT_EQ(m.CurrentAdPhase().has_value(), c.hasPhase);
    EXPECT_TRUE(Logged(std::string("COUNTRY: ") + c.country + ", REGION: " +
                       Orvalis::RegionName(c.region)));
    EXPECT_TRUE(Logged(std::string("AdsSystem created: ") + Orvalis::AdNetworkName(c.network)));
  }
}

TEST_F(AdsManagerTest, ALocaleThatCannotBeReadLeavesTheRunWithoutAds) {
  for (auto bridge : {NativeLocale::Bridge::Failing, NativeLocale::Bridge::ClassMissing}) {
    NativeLocale::SimulateBridge(bridge);
    Restart();
    // The formats are switched on so that the false answers below come from the missing system and
    // not from a flag that is off.
    AdsManager& m = MakeManager([](AdsManager& a) { a.m_useBanner = a.m_useRewarded = true; });
    // The region test expects a system after 0.1 s; running twenty times as long would also reveal
    // one that is created late.
    Run(2);
    EXPECT_FALSE(m.CurrentRegion());
    EXPECT_EQ(m.AdsSystem(), nullptr);
    EXPECT_FALSE(m.CurrentAdPhase());
    m.ShowBanner(false);  // nothing to forward to: no crash, no answer but false
    m.ShowRewarded();
    EXPECT_FALSE(m.IsBannerShowing());
    EXPECT_FALSE(m.IsRewardedAdLoaded());
    EXPECT_EQ(m.GetBannerHeight(), 0.0f);
  }
}

// Each limit belongs to the later phase: with ordinary memory 99 s is still NO_ADS and 100 s is
// already HIGH_CPM. A low-memory device changes at 750 s and 1500 s instead of 100 s and 200 s.
// The memory limit is exclusive, so a device with exactly 3072 MB uses the ordinary times.
TEST_F(AdsManagerTest, PhaseAtStartFollowsStoredPlayTimeAndMemoryClass) {
  struct Case {
    int memoryMB;
    int stored;
    AdPhase phase;
  } cases[] = {
      {kOrdinaryMB, 0, AdPhase::NO_ADS},       {kOrdinaryMB, 99, AdPhase::NO_ADS},
      {kOrdinaryMB, 100, AdPhase::HIGH_CPM},   {kOrdinaryMB, 199, AdPhase::HIGH_CPM},
      {kOrdinaryMB, 200, AdPhase::NORMAL_CPM}, {3072, 100, AdPhase::HIGH_CPM},  // exactly 3 GB
      {kLowMB, 749, AdPhase::NO_ADS},          {kLowMB, 750, AdPhase::HIGH_CPM},
      {kLowMB, 1499, AdPhase::HIGH_CPM},       {kLowMB, 1500, AdPhase::NORMAL_CPM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.memoryMB) + " MB, " + std::to_string(c.stored) + " s");
    DeviceMemory::SimulateSystemMemorySizeMB(c.memoryMB);
    Restart();
    // Has to come before MakeManager, since the phase at start is worked out from the stored
    // value.
    StorePlayTime(c.stored);
    int changes = 0;
    Subscription s = AdsManager::OnAdPhaseChanged.Subscribe([&](auto) { ++changes; });
    AdsManager& m = MakeManager();
    Run(0.1);
    EXPECT_EQ(m.IsLowMemoryDevice(), c.memoryMB < 3072);
    EXPECT_EQ(m.CurrentAdPhase(), c.phase);
    EXPECT_EQ(changes, 0) << "the first value is not announced";
  }
}

// The counted play time moves through the phases across restarts, and is stored at every pass.
TEST_F(AdsManagerTest, PlayTimeCrossesThePhasesAcrossRestarts) {
  struct Case {
    int memoryMB;
    // Seconds that each phase lasts, not totals: a low-memory device leaves HIGH_CPM at 750 + 750
    // = 1500 s.
    int noAds, highCpm;
  } cases[] = {{kOrdinaryMB, 100, 100}, {kLowMB, 750, 750}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoryMB);
    DeviceMemory::SimulateSystemMemorySizeMB(c.memoryMB);
    // Gives each row an empty store. With the 200 s left by the first row, the low-memory device
    // would reach 945 s after Run(745) and would have left NO_ADS too early.
    PlayerPrefs::UseMemory();
    std::vector<std::optional<AdPhase>> changes;
    Restart();
    {
      Subscription s = AdsManager::OnAdPhaseChanged.Subscribe([&](auto p) { changes.push_back(p); });
      AdsManager& m = MakeManager();
      // Play time is added in passes of ten seconds. After 95 s the last pass has counted 90, so
      // the phase still holds; the next 5.5 s contain the pass that reaches 100.
      Run(c.noAds - 5, 0.1);
      EXPECT_EQ(m.CurrentAdPhase(), AdPhase::NO_ADS);
      Run(5.5, 0.1);
      EXPECT_EQ(m.CurrentAdPhase(), AdPhase::HIGH_CPM);
      // Exactly the limit, although 100.5 s have run, because the part of a pass that is not
      // complete is not stored.
      EXPECT_EQ(StoredPlayTime(), c.noAds);
      EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges()) << "written out at the phase change";
    }
    // The store is not replaced here, so the second run continues from the play time that the
    // first one saved.
    Restart();
    {
      Subscription s = AdsManager::OnAdPhaseChanged.Subscribe([&](auto p) { changes.push_back(p); });
      AdsManager& m = MakeManager();
      Run(0.1);
      EXPECT_EQ(m.CurrentAdPhase(), AdPhase::HIGH_CPM) << "restored from the store";
      Run(c.highCpm - 5, 0.1);
      EXPECT_EQ(m.CurrentAdPhase(), AdPhase::HIGH_CPM);
      Run(5.5, 0.1);
      EXPECT_EQ(m.CurrentAdPhase(), AdPhase::NORMAL_CPM);
      // Long enough for six more passes, none of which may raise the stored total.
      Run(60, 0.1);
      EXPECT_EQ(StoredPlayTime(), c.noAds + c.highCpm) << "the counter ends in NORMAL_CPM";
    }
    // Two entries for two runs: the HIGH_CPM restored at the second start is not announced, or
    // there would be three.
    EXPECT_EQ(changes, (std::vector<std::optional<AdPhase>>{AdPhase::HIGH_CPM, AdPhase::NORMAL_CPM}));
  }
}

TEST_F(AdsManagerTest, PlayTimeIsOnlyCountedWhileGameTimeRuns) {
  AdsManager& m = MakeManager();
  Run(0.1);
  app->SetPaused(true);  // the app in the background
  // If paused time counted, these 300 s would give 320 in the end. Only the 25.1 s outside the
  // pause count, which makes two full passes, or 20 s.
  Run(300, 0.1);
  app->SetPaused(false);
  Run(25, 0.1);
  EXPECT_EQ(m.LastStoredTime(), 20);
  EXPECT_EQ(StoredPlayTime(), 20);
}

TEST_F(AdsManagerTest, UnitTierFollowsThePhase) {
  struct Case {
    int stored;
    const char* banner;
    const char* interstitial;
  } cases[] = {{100, "banner-high", "inter-high"}, {200, "banner-normal", "inter-normal"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Restart();
    RecordLogs();
    StorePlayTime(c.stored);
    AdsManager& m = MakeManager([](AdsManager& a) { a.m_useBanner = a.m_useInterstitial = true; });
    Run(0.1);
    m.ShowBanner(false);
    // Waits for both formats, because one request is in flight at a time and the interstitial may
    // have to wait for the banner's result.
    ASSERT_TRUE(RunUntil([&] { return m.IsBannerShowing() && m.IsInterstitialAdLoaded(); }))
        << LogText();
    EXPECT_TRUE(Logged(c.banner));
    // The requested unit can be read only from the concrete AdMob class; the cast gives null if
    // another network was created.
    auto* admob = dynamic_cast<Orvalis::AdmobAdsSystem*>(m.AdsSystem());
    ASSERT_NE(admob, nullptr);
    EXPECT_EQ(admob->InterstitialUnitRequested(), c.interstitial);
  }
}

TEST_F(AdsManagerTest, NoAdsHoldsBannersAndInterstitialsBackButNotRewarded) {
  StorePlayTime(0);
  AdsManager& m = MakeManager([](AdsManager& a) {
    a.m_useBanner = a.m_useInterstitial = a.m_useRewarded = true;
  });
  Run(0.1);  // the system exists; its SDK is still starting
  m.ShowBanner(false);
  // A loaded rewarded ad proves that the SDK has started and serves requests, so the missing
  // banner and interstitial below are held back by the phase and not merely late.
  ASSERT_TRUE(RunUntil([&] { return m.IsRewardedAdLoaded(); }));
  Run(2);
  EXPECT_FALSE(m.IsBannerShowing());
  EXPECT_FALSE(m.IsInterstitialAdLoaded());
  EXPECT_FALSE(m.WillInterstitialBeShown());
  // Asks the system directly, because the manager's own answer could be false from the phase alone
  // even with an ad loaded.
  EXPECT_EQ(m.AdsSystem()->IsInterstitialAdLoaded(), false) << "not even requested";
  EXPECT_EQ(m.CurrentBanner(), Orvalis::BannerType::NORMAL) << "the wish is remembered";
  m.ShowRewarded();
  EXPECT_TRUE(Network().fullScreenShowing());
}

TEST_F(AdsManagerTest, BannerWishedInNoAdsAppearsAtTheHighCpmPass) {
  for (bool hideAgain : {false, true}) {
    SCOPED_TRACE(hideAgain ? "hidden again" : "kept");
    Restart();
    // Ten seconds short of HIGH_CPM, so the first pass of the counter changes the phase.
    StorePlayTime(90);
    AdsManager& m = MakeManager([](AdsManager& a) { a.m_useBanner = true; });
    Run(1);
    m.ShowBanner(false);
    if (hideAgain) m.HideBanner();
    // Brings the run to 9.5 s, just before that pass.
    Run(8.5);
    EXPECT_FALSE(m.IsBannerShowing());
    Run(2);  // the pass at 10 s enters HIGH_CPM; the banner loads half a second later
    EXPECT_EQ(m.CurrentAdPhase(), AdPhase::HIGH_CPM);
    EXPECT_EQ(m.IsBannerShowing(), !hideAgain);
    EXPECT_EQ(Network().bannerVisible(), !hideAgain);
  }
}

TEST_F(AdsManagerTest, ForwardsTheSystemsEventsAsItsOwn) {
  // In NORMAL_CPM, so that the phase does not hold the banner back and its events can arrive.
  StorePlayTime(200);
  int initialised = 0, bannerLoaded = 0, rewardedLoaded = 0, states = 0, metrics = 0;
  std::vector<Subscription> subs;
  subs.push_back(AdsManager::OnSDKInitialized.Subscribe([&] { ++initialised; }));
  subs.push_back(AdsManager::OnBannerLoaded.Subscribe([&] { ++bannerLoaded; }));
  subs.push_back(AdsManager::OnRewardedLoaded.Subscribe([&] { ++rewardedLoaded; }));
  subs.push_back(AdsManager::OnAdStateChanged.Subscribe([&](AdFormat, bool) { ++states; }));
  subs.push_back(AdsManager::OnMetricsUpdated.Subscribe([&](AdFormat, int, int, int) { ++metrics; }));
  RecordLogs();
  AdsManager& m = MakeManager([](AdsManager& a) { a.m_useBanner = a.m_useRewarded = true; });
  Run(0.1);  // the system exists; its SDK is still starting
  m.ShowBanner(false);
  ASSERT_TRUE(RunUntil([&] { return m.IsBannerShowing() && m.IsRewardedAdLoaded(); })) << LogText();
  EXPECT_EQ(initialised, 1);
  EXPECT_EQ(bannerLoaded, 1);
  EXPECT_EQ(rewardedLoaded, 1);
  // A lower bound, which leaves room for further state changes; the other counters are exact.
  EXPECT_GE(states, 5 + 2) << "every format at initialisation, then the two loads";
  EXPECT_EQ(metrics, 4) << "a request and a fill of each";
  EXPECT_TRUE(Logged("Initializing Google Mobile Ads...")) << "the system's log reaches the manager";
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItself) {
  AdsManager& first = MakeManager();
  // The returned reference is ignored because this manager is expected to remove itself during the
  // run below.
  MakeManager();
  Run(0.5);
  EXPECT_EQ(AdsManager::Instance, &first);
  std::vector<Orvalis::IAdsSystem*> systems;
  GameObject::Find("Ads Manager")->GetComponentsInChildren(systems);
  EXPECT_EQ(systems.size(), 1u);
}

TEST_F(AdsManagerTest, FormatFlagsAndTabletTest) {
  AdsManager& m = MakeManager([](AdsManager& a) { a.m_useRewarded = true; });
  EXPECT_TRUE(m.IsUsingAdFormat(AdFormat::REWARDED));
  EXPECT_FALSE(m.IsUsingAdFormat(AdFormat::BANNER));
  // Switched on just before the unknown format is tried, since with the flag off a plain false
  // would look the same.
  m.m_useBanner = true;
  EXPECT_TRUE(m.IsUsingAdFormat(static_cast<AdFormat>(42))) << "unknown formats read the banner flag";

  struct Screen {
    int w, h;
    float dpi;
    bool tablet;
  } screens[] = {{1080, 1920, 420, false}, {1600, 2560, 240, true}, {1080, 1920, 0, true}};
  for (const Screen& s : screens) {
    DeviceScreen::SetMetrics(s.w, s.h, s.dpi);
    EXPECT_EQ(AdsManager::IsTablet(), s.tablet) << s.w << "x" << s.h << " at " << s.dpi;
  }
  // The metrics are set through a static call, so the phone screen is put back rather than leaving
  // a dpi of zero behind.
  DeviceScreen::SetMetrics(1080, 1920, 420);
}

TEST_F(AdsManagerTest, AnSdkThatNeverStartsRefusesEverythingAndHangsNothing) {
  // Keeps the simulated SDK from ever completing its start; set before Restart so that the new run
  // uses it.
  settings.init = -1;
  Restart();
  RecordLogs();
  // Past NO_ADS, so the refusals below cannot come from the phase; the logged reasons confirm that
  // it is the SDK.
  StorePlayTime(200);
  AdsManager& m = MakeManager([](AdsManager& a) {
    a.m_useBanner = a.m_useInterstitial = a.m_useRewarded = true;
  });
  Run(30);
  m.ShowBanner(false);
  m.ShowInterstitialAd();
  m.ShowRewarded();
  EXPECT_FALSE(m.IsBannerShowing());
  EXPECT_FALSE(Network().fullScreenShowing());
  EXPECT_TRUE(Logged("SDK not initialized. Show banner cancelled"));
  EXPECT_TRUE(Logged("SDK not initialized. Show interstitial cancelled"));
  EXPECT_TRUE(Logged("SDK not initialized. Show rewarded ad cancelled"));
}
}  // namespace
