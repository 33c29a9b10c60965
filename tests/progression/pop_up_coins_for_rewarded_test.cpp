/*
 * Checks that the offer pays its 25 coins when the ad's reward action runs and not before. SetUp
 * replaces the static showRewarded hook with a lambda that stores the action, GetCoinsRewarded
 * passes the action in, and a test then calls `pending` to pay out. The balance starts at 10, so a
 * paid ad reads 35.
 */
#include "progression/pop_up_coins_for_rewarded.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/text.h"
#include "progression/coin_balance.h"
#include "progression/menu_manager.h"
#include "progression/pop_up_ads.h"
#include "progression/pop_up_fixture.h"

namespace {

// An ads service that keeps the reward action until the test decides the ad paid out.
class PopUpCoinsForRewardedTest : public PopUpFixture {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    PopUpAds::showRewarded = [this](std::function<void()> reward) {
      ++adsShown;
      pending = std::move(reward);
    };
    offer = MakePopUp<PopUpCoinsForRewarded>();
    offer.object().SetActive(true);
    offer.popUp->Show();
    // Subscribed before Set(10), yet the tests expect 0 without an ad and 1 after one reward, so
    // Set on its own must not raise CoinsUpdated.
    updates = CoinBalance::CoinsUpdated.Subscribe([this] { ++coinsUpdated; });
    CoinBalance::Set(10);
  }

  BarePopUp<PopUpCoinsForRewarded> offer;
  std::function<void()> pending;
  int adsShown = 0;
  int coinsUpdated = 0;
  Subscription updates;
};

TEST_F(PopUpCoinsForRewardedTest, CoinsComeOnlyWithTheRewardAndThenThePopUpCloses) {
  MenuManager& menu = GameObject::Create("Menu")->AddComponent<MenuManager>();
  Text& label = GameObject::Create("Coins")->AddComponent<Text>();
  menu._coinsValue = &label;
  offer.popUp->GetCoinsRewarded();
  EXPECT_EQ(adsShown, 1);
  EXPECT_EQ(CoinBalance::Get(), 10) << "an ad closed early pays nothing";
  EXPECT_TRUE(offer.object().activeSelf());

  pending();
  EXPECT_EQ(CoinBalance::Get(), 35);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(coinsUpdated, 1);
  EXPECT_EQ(label.text, "35") << "the menu's coins are refreshed";
  EXPECT_FALSE(offer.object().activeSelf());
}

TEST_F(PopUpCoinsForRewardedTest, ARewardThatArrivesAfterThePopUpHasGoneIsStillBooked) {
  offer.popUp->GetCoinsRewarded();
  // The stored action outlives the pop-up, so it has to book the coins without relying on the
  // destroyed object.
  GameObject::Destroy(&offer.object());
  Frames(1);
  pending();
  EXPECT_EQ(CoinBalance::Get(), 35) << "the player watched the ad";
  EXPECT_EQ(coinsUpdated, 1);
}

TEST_F(PopUpCoinsForRewardedTest, WithoutAnAdsServiceNothingHappens) {
  // Replaces the hook from SetUp with an empty function, which GetCoinsRewarded must test for
  // before calling.
  PopUpAds::showRewarded = nullptr;
  offer.popUp->GetCoinsRewarded();
  EXPECT_EQ(CoinBalance::Get(), 10);
  EXPECT_EQ(coinsUpdated, 0);
  EXPECT_TRUE(offer.object().activeSelf());
}

}  // namespace
