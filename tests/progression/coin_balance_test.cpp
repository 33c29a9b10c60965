/*
 * Checks the stored coin total and the label that displays it. CoinBalance writes through to
 * PlayerPrefs, and writing does not tell anyone: code that changes the balance has to raise
 * CoinsUpdated before a CoinsUpdater rewrites its text. The updater listens only while it is
 * enabled.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "progression/coin_balance.h"
#include "progression/coins_updater.h"
#include "progression/preference_keys.h"

namespace {

class CoinBalanceTest : public ::testing::Test {
 protected:
  // Preferences in memory give each test an empty store, which the fresh install check relies on.
  void SetUp() override { PlayerPrefs::UseMemory(); }
  App _app;
};

TEST_F(CoinBalanceTest, SetWritesTheTotalAndAddChangesItBothFlushed) {
  EXPECT_EQ(CoinBalance::Get(), 0) << "fresh install";
  CoinBalance::Set(30);
  CoinBalance::Set(50);  // the data-use notice sets, it does not add
  EXPECT_EQ(CoinBalance::Get(), 50);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  CoinBalance::Add(25);
  CoinBalance::Add(-10);
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_coinsKey), 65);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  // 65 - 70 gives -5, which is stored as it is.
  CoinBalance::Add(-70);
  EXPECT_EQ(CoinBalance::Get(), -5) << "not clamped: spenders check first";
}

TEST_F(CoinBalanceTest, AddStopsAtTheBoundsInsteadOfWrapping) {
  struct Case {
    int balance, amount, expected;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Sums past either end stay at that end: kMax - 5 + 6 would be one too many and gives kMax, and
  // kMin + 1 - 2 gives kMin. The last row shows that a balance at the bound can still go down.
  const Case cases[] = {
      {kMax - 5, 5, kMax}, {kMax - 5, 6, kMax}, {kMax, kMax, kMax}, {kMin + 1, -2, kMin}, {kMax, -1, kMax - 1},
  };
  for (const Case& c : cases) {
    CoinBalance::Set(c.balance);
    CoinBalance::Add(c.amount);
    EXPECT_EQ(CoinBalance::Get(), c.expected) << c.balance << " + " << c.amount;
  }
}

TEST_F(CoinBalanceTest, UpdaterShowsTheBalanceWhenStartedAndOnEachUpdateWhileEnabled) {
  CoinBalance::Set(12);
  GameObject* label = GameObject::Create("coins");
  Text& text = label->AddComponent<Text>();
  CoinsUpdater& updater = label->AddComponent<CoinsUpdater>();
  updater._coinsText = &text;
  // The label is first filled when the updater starts, which takes one frame.
  _app.Step(1.0 / 60);
  EXPECT_EQ(text.text, "12");

  CoinBalance::Set(40);
  EXPECT_EQ(text.text, "12") << "a plain write does not notify";
  CoinBalance::CoinsUpdated.Raise();
  EXPECT_EQ(text.text, "40");

  updater.SetEnabled(false);
  EXPECT_FALSE(CoinBalance::CoinsUpdated.HasListeners());
  CoinBalance::Set(7);
  CoinBalance::CoinsUpdated.Raise();
  EXPECT_EQ(text.text, "40");
  // Enabling subscribes again; the 7 written meanwhile appears with the next raise.
  updater.SetEnabled(true);
  CoinBalance::CoinsUpdated.Raise();
  EXPECT_EQ(text.text, "7");
}

}  // namespace
