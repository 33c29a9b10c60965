/*
 * Checks the launch step that keeps start-up waiting behind an overlay while an app-open ad may
 * load and be shown. Launch builds the step and counts its two events; inits reaching 1 marks the
 * moment start-up is released. The number of launches is kept in PlayerPrefs, so it survives
 * Restart and lets a test prepare a launch that offers the ad.
 */
#include "ads/app_open_ad_loading.h"

#include "ads_fixture.h"

namespace {
using Orvalis::AdsManager;
using Orvalis::AppOpenAdLoading;

class AppOpenAdLoadingTest : public AdsFixture {
 protected:
  AdsManager& Manager(bool useAppOpen = true) {
    return MakeManager([useAppOpen](AdsManager& a) { a.m_useAppOpenAd = useAppOpen; });
  }
  AppOpenAdLoading& Launch() {
    Construction scope;
    GameObject& root = *GameObject::Create("Launch");
    overlay = GameObject::Create("Overlay", &root);
    auto& step = root.AddComponent<AppOpenAdLoading>();
    // The overlay and both listeners are attached while the Construction scope is still open and
    // before a frame is stepped, so the step finds them when it runs.
    step.m_loadingOverlay = overlay.get();
    step.m_StopApp.AddListener([this] { ++stops; });
    step.m_InitApp.AddListener([this] { ++inits; });
    return step;
  }
  static int StoredLaunches() { return PlayerPrefs::GetInt(AppOpenAdLoading::PP_TIMES_OPENED); }
  bool OverlayShown() const { return overlay && overlay->activeSelf(); }

  Ref<GameObject> overlay;
  int stops = 0, inits = 0;
};

TEST_F(AppOpenAdLoadingTest, NotInUseReleasesAtOnceWithoutTheOverlay) {
  Manager(false);
  Launch();
  app->Step(1.0 / 60);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(inits, 1);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(PlayerPrefs::HasKey(AppOpenAdLoading::PP_TIMES_OPENED));
}

TEST_F(AppOpenAdLoadingTest, EverySecondLaunchOffersTheAdAndOthersWaitTheSame) {
  StorePlayTime(200);
  // First launch: no offer; the overlay stays for the 2 s wait all the same.
  Manager();
  AppOpenAdLoading& first = Launch();
  // Together with the 0.2 s further down this brackets the 2 s wait: still held at 1.9 s, released
  // by 2.1 s.
  Run(1.9);
  EXPECT_FALSE(first.offerMade());
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(inits, 0) << "start-up waits";
  Run(0.2);
  EXPECT_EQ(inits, 1);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(StoredLaunches(), 1);
  EXPECT_FALSE(Network().fullScreenShowing());

  // Second launch: an offer, the count starts again; the ad loads within the wait and is shown
  // over the overlay, which stays until the ad closes.
  Restart();
  // The first launch left this at 1, which would hide whether the second one is released.
  inits = 0;
  Manager();
  AppOpenAdLoading& second = Launch();
  ASSERT_TRUE(RunUntil([&] { return Network().fullScreenShowing(); }, 2));
  EXPECT_TRUE(second.offerMade());
  EXPECT_EQ(StoredLaunches(), 0);
  EXPECT_EQ(Network().showingKind(), SimulatedAdKind::AppOpen);
  EXPECT_TRUE(OverlayShown());
  // Longer than the 2 s wait, so it is the open ad and not the timer that holds start-up.
  Run(5);
  EXPECT_EQ(inits, 0) << "held while the ad is on screen";
  Network().CloseFullScreen();
  Run(0.2);
  EXPECT_EQ(inits, 1);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(AppOpenAdLoadingTest, AReadyAdIsShownAfterOneSecond) {
  StorePlayTime(200);
  // One launch already counted makes the next one the second, which offers the ad.
  PlayerPrefs::SetInt(AppOpenAdLoading::PP_TIMES_OPENED, 1);
  AdsManager& m = Manager();
  // The ad is loaded before the launch, so only the minimum of one second delays it: nothing at
  // 0.9 s, shown by 1.1 s.
  ASSERT_TRUE(RunUntil([&] { return m.IsAppOpenAdLoaded(); }));
  Launch();
  Run(0.9);
  EXPECT_FALSE(Network().fullScreenShowing());
  Run(0.2);
  EXPECT_TRUE(Network().fullScreenShowing());
}

TEST_F(AppOpenAdLoadingTest, AnOfferWithNoAdEndsAfterTheWait) {
  struct Case {
    const char* why;
    int stored;
    bool latePause;  // the show is refused by an internal pause
  } cases[] = {{"NO_ADS: none is requested", 0, false},
               {"refused when it loads", 200, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Restart();
    inits = 0;
    StorePlayTime(c.stored);
    PlayerPrefs::SetInt(AppOpenAdLoading::PP_TIMES_OPENED, 1);
    AdsManager& m = Manager();
    Run(0.1);  // the system exists
    if (c.latePause) m.SetAppPausedInternally();
    AppOpenAdLoading& step = Launch();
    // Allows for kShowTimeout on top of the 2 s wait, with half a second to spare.
    EXPECT_TRUE(RunUntil([&] { return inits == 1; }, AppOpenAdLoading::kShowTimeout + 2.5));
    EXPECT_TRUE(step.released());
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Network().fullScreenShowing());
    if (c.latePause) {
      Run(30);
      EXPECT_TRUE(m.IsAppOpenAdLoaded()) << "kept for a later return to the app";
    }
  }
}

TEST_F(AppOpenAdLoadingTest, OnlyTheFirstStartOfARunChecks) {
  StorePlayTime(200);
  AdsManager& m = Manager();
  Launch();
  Run(3);
  EXPECT_FALSE(m.m_checkForAppOpenAdAtStartup);
  // The manager is not rebuilt, so its cleared start-up flag still applies and the second Launch
  // is released within one frame.
  inits = 0;
  Launch();  // the loading scene opened again in the same run
  app->Step(1.0 / 60);
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(StoredLaunches(), 1) << "not counted twice";
}
}  // namespace
