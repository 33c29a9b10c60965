// The coins-for-an-ad pop-up in the menu, over the real facade and ad network: 25 coins once, and
// only for an ad watched to the end. DG_AD_SHOTS=folder keeps pictures of the pop-up and its ad.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_central.h"
#include "ads/ads_manager.h"
#include "app/ads_assembly.h"
#include "app/scenes/scenes.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/sdk/native_locale.h"
#include "platform/sdk/simulated_ad_network.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "progression/coin_balance.h"
#include "progression/menu_manager.h"
#include "progression/pop_up_coins_for_rewarded.h"
#include "progression/preference_keys.h"

namespace {

// Opens the real menu with ads that always fill and last four seconds, long enough to close one
// well before its reward.
class CoinsForRewardedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
    PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
    NativeLocale::SetCountryOverride("US");
    SimulatedAdSettings s;
    s.fill = 1;
    s.failure = 0;
    s.init = s.latency = 0.2f;
    s.length = 4;
    AdsAssembly::SetUp(s, false);
    scenes::RegisterAll(app.scenes());
  }
  void TearDown() override {
    app.scenes().UnloadAll();
    NativeLocale::SetCountryOverride(std::nullopt);
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }
  void Seconds(double s) { app.RunSeconds(s, 1.0 / 60); }
  // The menu with a rewarded ad ready and the pop-up open.
  PopUpCoinsForRewarded& OpenPopUp() {
    app.scenes().LoadScene(scenes::kMenu);
    // The null check comes first because the ads object may not exist yet in the menu's first
    // frames. After ten simulated seconds the wait just ends, and the test itself asserts that an
    // ad is ready.
    for (int i = 0; i < 600 && !(AdsCentral::instance && AdsCentral::instance->IsRewardedReady());
         ++i)
      app.Step(1.0 / 60);
    std::vector<PopUpCoinsForRewarded*> found;
    // The true argument takes in inactive objects, which the pop-up is until it is switched on
    // below.
    GameObject::Find("Pop-ups")->GetComponentsInChildren(found, true);
    EXPECT_EQ(found.size(), 1u);
    PopUpCoinsForRewarded& popUp = *found.front();
    popUp.gameObject().SetActive(true);
    popUp.Show();
    Seconds(1);
    return popUp;
  }
  void TapWatch(PopUpCoinsForRewarded& popUp) {
    std::vector<Button*> buttons;
    popUp.gameObject().GetComponentsInChildren(buttons);
    ASSERT_FALSE(buttons.empty());
    // The first button found is taken to be the watch button, so the order of the pop-up's
    // children matters here.
    events.InjectTap(RectTransform::Of(&buttons.front()->gameObject())->canvasCenter());
    Seconds(0.1);
  }
  void Shot(const char* name) {
    const char* dir = std::getenv("DG_AD_SHOTS");
    if (!dir) return;
    // Draws one frame off screen before the picture is taken. Where no renderer can be made the
    // picture is skipped and the test goes on, since pictures are no part of the result.
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(1080, 1920);
    if (!renderer) return;
    RenderPipeline pipeline;
    pipeline.RenderFrame(renderer.get());
    pipeline.Screenshot(std::string(dir) + "/" + name + ".png");
  }

  App app;
  EventSystem events{&app};
};

TEST_F(CoinsForRewardedTest, WatchedToTheEndPaysTwentyFiveOnceAndClosesThePopUp) {
  // The second round is the counter-check: the same steps with the ad closed early must pay
  // nothing and leave the pop-up open.
  for (bool toTheEnd : {true, false}) {
    SCOPED_TRACE(toTheEnd ? "watched" : "closed early");
    PopUpCoinsForRewarded& popUp = OpenPopUp();
    ASSERT_TRUE(AdsCentral::instance->IsRewardedReady());
    if (toTheEnd) {  // the ad loaded while the menu was open: the coin advice shows
      ASSERT_TRUE(MenuManager::instance && MenuManager::instance->_coinsAdvise);
      EXPECT_EQ(MenuManager::instance->_coinsAdvise->alpha, 1);
    }
    // Taken afresh in each round, because the coins paid in the first are still there in the
    // second.
    const int before = CoinBalance::Get();
    if (toTheEnd) Shot("coins_for_rewarded_popup");
    TapWatch(popUp);
    SimulatedAdNetwork& network = *SimulatedAdNetwork::Find();
    ASSERT_TRUE(network.fullScreenShowing());
    if (toTheEnd) {
      // Two of the ad's four seconds put the picture in mid-ad, and the loop then waits out the
      // rest.
      Seconds(2);
      Shot("coins_for_rewarded_ad");
      for (int i = 0; i < 600 && !network.rewardEarned(); ++i) app.Step(1.0 / 60);
    }
    // In the early round this comes about 0.1 seconds after the tap, far short of the reward.
    network.CloseFullScreen();
    Seconds(1);
    EXPECT_EQ(CoinBalance::Get(), before + (toTheEnd ? PopUpCoinsForRewarded::kReward : 0));
    EXPECT_EQ(popUp.gameObject().activeSelf(), !toTheEnd) << "hidden once paid";
    Seconds(40);  // the next rewarded ad loads; nothing more is paid
    EXPECT_EQ(CoinBalance::Get(), before + (toTheEnd ? PopUpCoinsForRewarded::kReward : 0));
    // Takes the menu and its pop-up down, so that the next round starts from a newly loaded scene.
    app.scenes().UnloadAll();
    app.Step(1.0 / 60);
  }
}

}  // namespace
