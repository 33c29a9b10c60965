/*
 * Sets up a store from lists of skins, frames, celebrations and emoji packs, presses its cards,
 * and checks the markers on the cards together with the coin balance, PlayerPrefs and the player
 * profile. Each test fills the lists and the balance before it calls Build, then reads the cards
 * back from the content objects. A press has to leave cards, preferences and profile in agreement,
 * which is why they are checked side by side. Frames are stepped by hand, so rebuilds, the icon's
 * colour cycle and the delayed badge are read after app.Run or RunSeconds.
 */
#include "progression/store_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/picture_sprites.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "progression/store_button_notification.h"
#include "store_fixture.h"

namespace {

using StoreTest = StoreFixture;

bool Has(const std::vector<int32_t>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// With 500 coins the card at 40 gets a dot and the one at 600 does not. A price of 0 could be paid
// as well, but gets no dot, and a price of -1 shows the watch marker in place of the buy marker.
// Card 0 is not in the table because it is owned from the start.
TEST_F(StoreTest, EachPriceShowsItsMarkerAndOnlyCoinPricesOfOneOrMoreGetARedDot) {
  CoinBalance::Set(500);
  Build({MakeSkin(0, 0), MakeSkin(1, -1), MakeSkin(2, 0), MakeSkin(3, 40), MakeSkin(4, 600)});
  struct Case {
    int id;
    bool buy, watch, redDot;
  } cases[] = {{1, false, true, false},   // by ad
               {2, true, false, false},   // free: a price of 0, and no red dot for it
               {3, true, false, true},    // affordable
               {4, true, false, false}};  // too dear
  const std::vector<SkinButton*> cards = Skins();
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_TRUE(Shown(cards[0]->_selected)) << "avatar 0 is owned and chosen from the start";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The id serves as the index here, which holds only because the skins are built with ids 0 to
    // 4 in order.
    SkinButton& b = *cards[static_cast<size_t>(c.id)];
    EXPECT_EQ(Shown(b._buy), c.buy);
    EXPECT_EQ(Shown(b._watch), c.watch);
    EXPECT_EQ(Shown(b._redDot), c.redDot);
    if (c.buy) {
      EXPECT_EQ(b._price->text, std::to_string(c.id == 2 ? 0 : b.Price()));
    }
  }

  cards[2]->ProcessPress();  // the free one unlocks with a press
  EXPECT_TRUE(cards[2]->Owned());
  EXPECT_EQ(CoinBalance::Get(), 500);
  EXPECT_TRUE(Has(Profile().availableSkins, 2));
  cards[4]->ProcessPress();  // too dear: nothing happens
  // 600 is more than the 500 coins held, so a refused press has to leave ownership, the buy marker
  // and the balance as they were.
  EXPECT_FALSE(cards[4]->Owned());
  EXPECT_TRUE(Shown(cards[4]->_buy));
  EXPECT_EQ(CoinBalance::Get(), 500);
}

// Seven cards fill one row and start a second, so the height is two whole rows, for example 2 *
// 425 = 850 for skins. Each kind has its own row height. The frames list stays empty and must give
// 0, not the height of one row.
TEST_F(StoreTest, GridHeightIsWholeRowsOfTheKindsRowHeight) {
  for (int i = 0; i < 7; ++i) {
    Celebration c;
    c._id = i;
    c._price = 10;
    celebrations.push_back(c);
    EmojiStore e;
    e._id = i;
    e._emoji.sprites = {"\xF0\x9F\x98\x80"};
    emojis.push_back(e);
  }
  std::vector<Skin> seven;
  for (int i = 0; i < 7; ++i) seven.push_back(MakeSkin(i, 10));
  Build(seven);
  EXPECT_FLOAT_EQ(store->_SkinsContent->size().y, 2 * 425);
  EXPECT_FLOAT_EQ(store->_CelebrationsContent->size().y, 2 * 455);
  EXPECT_FLOAT_EQ(store->_EmojisContent->size().y, 2 * 445);
  EXPECT_FLOAT_EQ(store->_FramesContent->size().y, 0);
  EXPECT_EQ(Skins().size(), 7u);
  // If the old cards stayed, 14 would be found. A frame is run between the rebuild and the count.
  store->SetUpStores();  // a rebuild replaces the cards
  app.Run(1, 1.0 / 60);
  EXPECT_EQ(Skins().size(), 7u);
}

// With 40 coins the skins at 40 and 30 can each be bought, so both have a dot. Buying the first
// leaves 40 - 40 = 0, and card 2, which nobody pressed, must lose its dot too: one purchase
// changes the state of the other cards.
TEST_F(StoreTest, BuyingAnAvatarBooksItChoosesItAndClearsTheDotsItNoLongerAffords) {
  CoinBalance::Set(40);
  Build({MakeSkin(0, 0), MakeSkin(1, 40), MakeSkin(2, 30), MakeSkin(3, 100)});
  std::vector<SkinButton*> cards = Skins();
  EXPECT_TRUE(Shown(cards[1]->_redDot));
  EXPECT_TRUE(Shown(cards[2]->_redDot));
  EXPECT_FALSE(Shown(cards[3]->_redDot));

  cards[1]->ProcessPress();
  // Booked before anything counts: balance, ownership, choice and profile, all flushed.
  EXPECT_EQ(CoinBalance::Get(), 0);
  // Coins spent and item gained must reach storage together; with changes left unsaved, closing
  // the game right after a purchase could lose them.
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::ItemKey(PreferenceKeys::_unlockedSkinKey, 1)), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_selectedSkinKey), 1);
  EXPECT_TRUE(Has(Profile().availableSkins, 1));
  EXPECT_EQ(Profile().avatar, 1);
  // The profile is parsed again from its stored JSON, which shows that the purchase is in the
  // saved record and not just in the object that Profile() returns.
  ReadResult<User> stored = User::FromJson(PlayerPrefs::GetString(PreferenceKeys::kCurrentPlayer));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(Has(stored.value().availableSkins, 1));

  EXPECT_TRUE(Shown(cards[1]->_selected));
  EXPECT_FALSE(Shown(cards[1]->_buy));
  EXPECT_FALSE(Shown(cards[1]->_redDot));
  EXPECT_TRUE(Shown(cards[0]->_select)) << "the avatar chosen before can be chosen again";
  EXPECT_FALSE(Shown(cards[0]->_selected));
  EXPECT_EQ(store->_selectedSkin.get(), cards[1]);
  EXPECT_EQ(avatar->sprite, PictureSprites::Of(cards[1]->_skin._skin));
  EXPECT_FALSE(Shown(cards[2]->_redDot)) << "0 coins left";
  // A purchase opens the unlock pop-up, which holds on to the card that was bought.
  EXPECT_TRUE(unlock->gameObject().activeSelf());
  EXPECT_EQ(unlock->_activeButton, cards[1]);

  // Pressing an owned card moves the choice without spending coins. The stored key, the profile
  // and the markers of both cards have to change together.
  cards[0]->ProcessPress();  // choosing an owned avatar again
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_selectedSkinKey), 0);
  EXPECT_EQ(Profile().avatar, 0);
  EXPECT_TRUE(Shown(cards[0]->_selected));
  EXPECT_TRUE(Shown(cards[1]->_select));
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(CoinBalance::Get(), 0);
}

// The profile is the source of truth and the unlocked keys follow it. Skin 2 has its key set to 1
// but is not in availableSkins, so building the store must show it as not owned and put the key
// back to 0.
TEST_F(StoreTest, TheProfileDecidesOwnershipAtEveryRebuild) {
  PlayerPrefs::SetInt(PreferenceKeys::ItemKey(PreferenceKeys::_unlockedSkinKey, 2), 1);
  Build({MakeSkin(0, 0), MakeSkin(1, 40), MakeSkin(2, 30)});
  EXPECT_FALSE(Skins()[2]->Owned()) << "a key the profile does not back is not ownership";
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::ItemKey(PreferenceKeys::_unlockedSkinKey, 2)), 0);
  // The profile is changed directly, with no press on a card, so it is SetUpStores that has to
  // pick up the new owner list and the chosen avatar.
  Profile().availableSkins.push_back(1);
  Profile().avatar = 1;
  store->SetUpStores();
  app.Run(1, 1.0 / 60);
  const std::vector<SkinButton*> cards = Skins();
  EXPECT_TRUE(cards[1]->Owned());
  EXPECT_TRUE(Shown(cards[1]->_selected)) << "the profile's avatar is the chosen one";
  EXPECT_TRUE(Shown(cards[0]->_select));
}

// Three purchases of 20 use up the 60 coins, and each must land in the list of its own kind.
// Frames and celebrations also become the chosen one in the profile and in the preferences. The
// emoji pack has id 5 but is card 0, so a mix-up of id and position would show.
TEST_F(StoreTest, FramesCelebrationsAndEmojiPacksBookTheirOwnLists) {
  Frame f;
  f._id = 1;
  f._price = 20;
  // The priced item goes second, behind an entry with price 0, so that its card is at index 1.
  frames = {Frame{}, f};
  frames[0]._price = 0;
  Celebration c;
  c._id = 1;
  c._price = 20;
  celebrations = {Celebration{}, c};
  celebrations[0]._price = 0;
  EmojiStore e;
  e._id = 5;
  e._price = 20;
  e._emoji.sprites = {"\xF0\x9F\x98\x80"};
  emojis = {e};
  CoinBalance::Set(60);
  Build({MakeSkin(0, 0)});
  Cards<FrameButton>(*store->_FramesContent)[1]->ProcessPress();
  Cards<CelebrationButton>(*store->_CelebrationsContent)[1]->ProcessPress();
  EmojiStoreButton& pack = *Cards<EmojiStoreButton>(*store->_EmojisContent)[0];
  pack.ProcessPress();
  EXPECT_EQ(CoinBalance::Get(), 0);
  EXPECT_TRUE(Has(Profile().availableFrames, 1));
  EXPECT_EQ(Profile().frame, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_selectedFrameKey), 1);
  EXPECT_TRUE(Has(Profile().availableCelebrations, 1));
  EXPECT_EQ(Profile().celebration, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_selectedCelebrationKey), 1);
  EXPECT_TRUE(Has(Profile().availableEmojis, 5));
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::ItemKey(PreferenceKeys::_unlockedEmojiKey, 5)), 1);
  EXPECT_TRUE(Shown(pack._selected));
  EXPECT_FALSE(unlock->gameObject().activeSelf()) << "the pop-up is for avatars only";
  pack.ProcessPress();  // owned: a second press does nothing
  EXPECT_EQ(CoinBalance::Get(), 0);
}

TEST_F(StoreTest, ThePackZeroIconCyclesThroughItsColours) {
  EmojiStore rainbow;
  rainbow._id = 0;
  rainbow._emoji.sprites = {"\xF0\x9F\xA4\x8D"};
  rainbow._emoji.colorGradient = ColorGradient::Even({Color(1, 0, 0, 1), Color(0, 0, 1, 1)});
  // The copy keeps the same gradient, so the id is the only difference between the two packs, and
  // a cycling icon on pack 1 would be noticed.
  EmojiStore plain = rainbow;
  plain._id = 1;
  emojis = {rainbow, plain};
  Build({MakeSkin(0, 0)});
  const std::vector<EmojiStoreButton*> packs = Cards<EmojiStoreButton>(*store->_EmojisContent);
  ASSERT_EQ(packs.size(), 2u);
  const float start = Time::time();
  app.RunSeconds(0.1 + 0.5, 1.0 / 60);  // halfway along the first leg
  // Progress is worked out from the real clock, since whole frames may not end exactly at 0.6 s.
  // The 0.1 s before the cycle starts is taken off: at 0.6 s along is 0.5, and red has gone from 1
  // to about 0.5 on its way to blue.
  const float along = (Time::time() - start - 0.1f);
  EXPECT_NEAR(packs[0]->_actualIcon->color.r, 1 - along, 0.05f);
  app.RunSeconds(1.0, 1.0 / 60);  // halfway back
  // After one second the colour runs backwards. At 1.6 s the expression is 2 - 1.5 = 0.5, so red
  // is expected near 0.5 again, now rising.
  const float back = 2 - (Time::time() - start - 0.1f);
  EXPECT_NEAR(packs[0]->_actualIcon->color.r, 1 - back, 0.05f);
  EXPECT_EQ(packs[1]->_actualIcon->color, Color::white()) << "only pack 0 cycles";
}

// Follows the coin button through its states: first coins without an ad, hidden while no ad is
// ready, shown again with the ad icon, and hidden after a press that pays nothing. The tab bar's
// position has to change along with the button.
TEST_F(StoreTest, TheFirstFreeCoinsNeedNoAdAndAreFlushedWithTheirFlag) {
  Build({MakeSkin(0, 0)});
  EXPECT_FALSE(store->_adIcon->activeSelf()) << "no ad for the first coins";
  store->CoinsButton();
  EXPECT_EQ(CoinBalance::Get(), StoreManager::kFreeCoins);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kFirstCoins), 1);
  // The flag must be saved with the coins, or a restart could offer the first coins again.
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_FALSE(store->_coinsButton->activeSelf()) << "no ad is ready for the next ones";
  EXPECT_FLOAT_EQ(store->_storeOptions->anchoredPosition.y, StoreManager::kTabBarWithoutCoins);
  store->ShowCoinsButton();  // an ad became ready
  EXPECT_TRUE(store->_coinsButton->activeSelf());
  EXPECT_TRUE(store->_adIcon->activeSelf());
  EXPECT_FLOAT_EQ(store->_storeOptions->anchoredPosition.y, StoreManager::kTabBarWithCoins);
  store->CoinsButton();  // without an ads service no ad shows and nothing is paid
  EXPECT_EQ(CoinBalance::Get(), StoreManager::kFreeCoins);
  EXPECT_FALSE(store->_coinsButton->activeSelf());
}

// With 0 coins there are no dots and the badge stays hidden. With 40 coins both skins at 40 count,
// because each is judged against the whole balance and not against what the other would leave:
// "2". With 100000 coins all 119 priced skins count, which is over 99 and shows as "+99".
TEST_F(StoreTest, BadgeShowsTheRedDotsCountedTwoSecondsAfterItStarts) {
  struct Case {
    int coins;
    const char* shown;  // nullptr: the badge stays hidden
  } cases[] = {{0, nullptr}, {40, "2"}, {100000, "+99"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // Each case starts on new in-memory preferences, so nothing stored by the case before can
    // change the count.
    PlayerPrefs::UseMemory();
    CoinBalance::Set(c.coins);
    std::vector<Skin> skins{MakeSkin(0, 0)};
    const int count = c.coins >= 100000 ? 120 : 3;
    for (int i = 1; i < count; ++i) skins.push_back(MakeSkin(i, i <= 2 ? 40 : 1000));
    Build(skins);
    StoreButtonNotification* made = nullptr;
    {
      // The badge's fields are filled inside this block, which ends before any frame is run; made
      // is declared outside so that the badge can still be reached.
      Construction build;
      GameObject& o = *GameObject::Create("Badge");
      made = &o.AddComponent<StoreButtonNotification>();
      made->_canvasGroup = &o.AddComponent<CanvasGroup>();
      made->_canvasGroup->alpha = 0;
      made->_text = &GameObject::Create("Count", &o)->AddComponent<Text>();
    }
    StoreButtonNotification& badge = *made;
    GameObject& o = badge.gameObject();
    // The two waits lie on either side of the two-second mark: 1.9 s is too early, 2.1 s is past
    // it.
    app.RunSeconds(1.9, 1.0 / 60);
    EXPECT_EQ(badge._canvasGroup->alpha, 0) << "not counted yet";
    app.RunSeconds(0.2, 1.0 / 60);
    EXPECT_EQ(badge._canvasGroup->alpha, c.shown ? 1 : 0);
    if (c.shown) {
      EXPECT_EQ(badge._text->text, c.shown);
    }
    // The badge, the menu and the shared SkinManager are removed and a frame is run, so that the
    // next case builds its own without leftovers.
    GameObject::Destroy(&o);
    GameObject::Destroy(&menu->gameObject());
    GameObject::Destroy(&SkinManager::instance->gameObject());
    app.Run(1, 1.0 / 60);
  }
}

}  // namespace
