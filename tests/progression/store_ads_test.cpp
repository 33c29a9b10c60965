// Items got by a rewarded ad, on the simulated ad network: only a reward unlocks, an ad closed
// early leaves the item locked, and a reward that comes after the store was rebuilt still books it.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ads_central.h"
#include "ads/ads_fixture.h"
#include "store_fixture.h"

namespace {

// Presses store cards against the simulated ad network, with rewarded ads switched on and a
// profile to book the items in. It derives from AdsFixture and borrows the static
// StoreFixture::MakeCard, so a card can be tested without building a whole store.
class StoreAdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    StorePlayTime(100);
    MakeManager([](Orvalis::AdsManager& m) { m.m_useRewarded = true; });
    Construction build;
    GameObject::Create("Ads Central")->AddComponent<AdsCentral>();
    keeper = &GameObject::Create("Profile")->AddComponent<FirebaseAuthManager>();
    content = &RectTransform::Create("Skins");
  }
  SkinButton& Card(int id) {
    // The price of -1 makes the card offer an ad instead of a price. MakeCard wires the markers
    // first, all switched off, and Init then turns on the fitting one.
    SkinButton& b = StoreFixture::MakeCard<SkinButton>(*content, id);
    b.Init(MakeSkin(id, -1));
    return b;
  }
  bool ProfileOwns(int id) {
    const auto& list = keeper->CurrentUser()->availableSkins;
    return std::find(list.begin(), list.end(), id) != list.end();
  }
  // Presses `card`, and watches the ad to its end or closes it early.
  void WatchFor(SkinButton& card, bool toTheEnd) {
    // The press needs a loaded ad, so wait for one first. The helper returns void because the
    // ASSERT macros return from the function they stand in.
    ASSERT_TRUE(RunUntil([] { return AdsCentral::instance->IsRewardedReady(); }));
    card.ProcessPress();
    ASSERT_TRUE(Network().fullScreenShowing());
    if (toTheEnd) {
      ASSERT_TRUE(RunUntil([] { return Network().rewardEarned(); }));
    }
    // The reward is earned while the ad is still up, so both ways end with the same close and
    // differ only in whether a reward came before it. The run afterwards gives the outcome time to
    // arrive.
    Network().CloseFullScreen();
    Run(0.5);
  }

  FirebaseAuthManager* keeper = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(StoreAdsTest, OnlyAWatchedAdUnlocksTheItem) {
  CoinBalance::Set(30);
  SkinButton& card = Card(3);
  EXPECT_TRUE(StoreItemButton::Shown(card._watch));
  // One card goes through both outcomes, so the second half also shows that an early close leaves
  // the offer open for another try.
  WatchFor(card, false);
  EXPECT_FALSE(card.Owned()) << "closed early";
  EXPECT_TRUE(StoreItemButton::Shown(card._watch));
  EXPECT_FALSE(ProfileOwns(3));
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::ItemKey(PreferenceKeys::_unlockedSkinKey, 3)), 0);

  WatchFor(card, true);
  EXPECT_TRUE(card.Owned());
  EXPECT_TRUE(StoreItemButton::Shown(card._selected));
  // The reward does more than unlock: it also puts the avatar on and saves, all before WatchFor
  // returns.
  EXPECT_TRUE(ProfileOwns(3));
  EXPECT_EQ(keeper->CurrentUser()->avatar, 3);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(CoinBalance::Get(), 30) << "an ad costs no coins";
}

TEST_F(StoreAdsTest, ARewardAfterTheStoreWasRebuiltStillBooksTheItem) {
  SkinButton& card = Card(7);
  ASSERT_TRUE(RunUntil([] { return AdsCentral::instance->IsRewardedReady(); }));
  card.ProcessPress();
  // The card goes while its ad is still up, so the booking cannot depend on it. The checks
  // therefore read the profile and the stored key.
  GameObject::Destroy(&card.gameObject());  // the menu reopened under the ad
  ASSERT_TRUE(RunUntil([] { return Network().rewardEarned(); }));
  Network().CloseFullScreen();
  Run(0.5);
  EXPECT_TRUE(ProfileOwns(7));
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::ItemKey(PreferenceKeys::_unlockedSkinKey, 7)), 1);
}

TEST_F(StoreAdsTest, LaterFreeCoinsComeOnlyWithAWatchedAd) {
  // A stored 1 means that the first free coins were taken, so from here the button depends on an
  // ad.
  PlayerPrefs::SetInt(PreferenceKeys::kFirstCoins, 1);
  StoreManager* store = nullptr;
  {
    Construction build;
    GameObject& screen = RectTransform::Create("Store").gameObject();
    store = &screen.AddComponent<StoreManager>();
    store->_coinsButton = &RectTransform::Create("Free coins", &screen).gameObject();
    store->_adIcon = &RectTransform::Create("Ad", store->_coinsButton.get()).gameObject();
    store->_storeOptions = &RectTransform::Create("Tabs", &screen);
  }
  Run(0.1);
  EXPECT_FALSE(store->_coinsButton->activeSelf()) << "no ad ready yet";
  ASSERT_TRUE(RunUntil([&] { return store->_coinsButton->activeSelf(); }))
      << "shown once one loads";
  // The early close runs first and must leave the balance at 0; the watched ad then adds
  // kFreeCoins once. Each round waits until an ad is ready again.
  for (bool toTheEnd : {false, true}) {
    SCOPED_TRACE(toTheEnd);
    ASSERT_TRUE(RunUntil([] { return AdsCentral::instance->IsRewardedReady(); }));
    store->CoinsButton();
    EXPECT_FALSE(store->_coinsButton->activeSelf());
    ASSERT_TRUE(Network().fullScreenShowing());
    if (toTheEnd) {
      ASSERT_TRUE(RunUntil([] { return Network().rewardEarned(); }));
    }
    Network().CloseFullScreen();
    Run(0.5);
    EXPECT_EQ(CoinBalance::Get(), toTheEnd ? StoreManager::kFreeCoins : 0);
  }
}

}  // namespace
