/*
 * Exercises PopUpsManager, through which a scene opens its pop-ups and which sets their fade time.
 * A test assigns pop-ups to its fields or registers a prize screen, calls an Open method and reads
 * the active flag, alpha and scale. The manager is reached through a static Instance held by the
 * first one created; when that one goes, pop-ups fall back to a default fade time until another
 * manager takes over.
 */
#include "progression/pop_ups_manager.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "progression/options_manager.h"
#include "progression/pop_up_fixture.h"
#include "progression/pop_up_rate.h"
#include "progression/preference_keys.h"

namespace {

// Stands in for the match's prize screen: a pop-up with a Show(coins, prize, delay) of its own.
class FakePrizeScreen : public PopUpAbstract {
 public:
  using PopUpAbstract::Show;
  // The active flag is sampled during the call, since reading it afterwards could not tell whether
  // the manager activated the screen before or after Show. The using-declaration above keeps the
  // base class's Show visible, which this overload would otherwise hide.
  void Show(int coins, int prize, float delay) {
    shows.push_back({coins, prize, delay});
    activeWhenShown = gameObject().activeSelf();
  }
  struct Call {
    int coins, prize;
    float delay;
  };
  std::vector<Call> shows;
  bool activeWhenShown = false;
};

class PopUpsManagerTest : public PopUpFixture {
 protected:
  PopUpsManager& Manager(float fadeTime = 0.5f) {
    PopUpsManager& m = GameObject::Create("Manager")->AddComponent<PopUpsManager>();
    m.FadeTime = fadeTime;
    return m;
  }
};

TEST_F(PopUpsManagerTest, ShowFadesTheBackgroundAndGrowsThePanelOverFadeTimeHideIsAtOnce) {
  PopUpsManager& manager = Manager(0.5f);
  auto rate = MakePopUp<PopUpRate>();
  manager._PopUpRate = rate.popUp;
  manager.OpenPopUpRate();
  EXPECT_TRUE(rate.object().activeSelf());
  EXPECT_FLOAT_EQ(rate.group->alpha, 1);
  EXPECT_TRUE(rate.group->interactable && rate.group->blocksRaycasts);
  // No frame has run yet: the group is opaque at once, while background and panel start from 0 and
  // move with the frames.
  EXPECT_FLOAT_EQ(rate.background->alpha, 0);
  EXPECT_FLOAT_EQ(rate.area->localScale().x, 0);

  Seconds(0.25);
  EXPECT_GT(rate.background->alpha, 0.2f);
  EXPECT_LT(rate.background->alpha, 0.8f);
  // OutSine follows sin(t * pi / 2), so at half time the scale is about 0.71, where a linear tween
  // would be at 0.5.
  EXPECT_GT(rate.area->localScale().x, 0.5f) << "OutSine: past half way at half time";
  EXPECT_LT(rate.area->localScale().x, 1);
  // Now 0.55 s in, past the fade time of 0.5 s, so both tweens have landed on their end values.
  Seconds(0.3);
  EXPECT_FLOAT_EQ(rate.background->alpha, 1);
  EXPECT_FLOAT_EQ(rate.area->localScale().y, 1);
  EXPECT_FALSE(rate.popUp->shown()) << "Show leaves _shown to the pop-up";

  // The results are read without running a frame, so Close must do all its work within the call.
  rate.popUp->Close();
  EXPECT_FALSE(rate.object().activeSelf());
  EXPECT_FLOAT_EQ(rate.group->alpha, 0);
  EXPECT_FALSE(rate.group->interactable || rate.group->blocksRaycasts);
}

TEST_F(PopUpsManagerTest, ARatedPlayerGetsTheRateObjectActivatedButNothingVisible) {
  PopUpsManager& manager = Manager();
  auto rate = MakePopUp<PopUpRate>();
  manager._PopUpRate = rate.popUp;
  PlayerPrefs::SetInt(PreferenceKeys::kRated, 1);
  manager.OpenPopUpRate();
  // Twice the fade time, so a fade that started by mistake would be seen.
  Seconds(1);
  EXPECT_TRUE(rate.object().activeSelf());
  EXPECT_FLOAT_EQ(rate.group->alpha, 0);
  EXPECT_FALSE(rate.group->blocksRaycasts) << "an invisible prompt must not swallow touches";
  EXPECT_FLOAT_EQ(rate.background->alpha, 0);
}

TEST_F(PopUpsManagerTest, TheOptionsOpenAndThePrizeScreenGetsItsArguments) {
  PopUpsManager& manager = Manager();
  auto options = MakePopUp<OptionsManager>();
  manager._PopUpOptions = options.popUp;
  manager.OpenOptions();
  EXPECT_TRUE(options.object().activeSelf());
  EXPECT_FLOAT_EQ(options.group->alpha, 1);

  auto prize = MakePopUp<FakePrizeScreen>();
  manager.SetPrizeScreen(*prize.popUp);
  manager.OpenPopUpPrize(100, 30, 2);
  ASSERT_EQ(prize.popUp->shows.size(), 1u);
  EXPECT_TRUE(prize.popUp->activeWhenShown) << "activated before its Show";
  EXPECT_EQ(prize.popUp->shows[0].coins, 100);
  EXPECT_EQ(prize.popUp->shows[0].prize, 30);
  EXPECT_FLOAT_EQ(prize.popUp->shows[0].delay, 2);

  // The manager was given a reference to the screen, so it has to notice that the object has gone;
  // the next call must log instead of reaching into it.
  GameObject::Destroy(&prize.object());
  Frames(1);
  manager.OpenPopUpPrize(1, 2, 3);  // the screen has gone with its scene
  EXPECT_TRUE(Logged("no prize screen"));
}

TEST_F(PopUpsManagerTest, MissingPopUpsAndTheCoinsOfferOpenNothing) {
  PopUpsManager& manager = Manager();
  auto options = MakePopUp<OptionsManager>();
  // The options pop-up exists in the scene but `_PopUpOptions` is not assigned: the manager opens
  // what its fields name and does not search for the rest.
  manager.OpenPopUpCoinsForReward();
  manager.OpenPopUpRate();
  manager.OpenOptions();
  EXPECT_FALSE(options.object().activeSelf());
  EXPECT_TRUE(Logged("not set up in this scene"));
}

TEST_F(PopUpsManagerTest, TheFirstManagerIsTheInstanceUntilItsObjectGoes) {
  PopUpsManager& first = Manager();
  // A Ref turns false once its target is destroyed, which a plain reference could not report. The
  // frame below gives the destruction time to happen.
  Ref<PopUpsManager> later(&Manager());
  Frames(1);
  EXPECT_EQ(PopUpsManager::Instance.get(), &first);
  EXPECT_FALSE(later) << "a later one destroys its object";
  EXPECT_FLOAT_EQ(PopUpAbstract::FadeTime(), 0.5f);

  GameObject::Destroy(&first.gameObject());
  Frames(1);
  EXPECT_FALSE(PopUpsManager::Instance);
  EXPECT_FLOAT_EQ(PopUpAbstract::FadeTime(), PopUpAbstract::kDefaultFadeTime);
  // Checked without a frame in between, so a new manager claims Instance as soon as it is added.
  PopUpsManager& next = Manager();
  EXPECT_EQ(PopUpsManager::Instance.get(), &next) << "the next scene's manager takes the place";
}

}  // namespace
