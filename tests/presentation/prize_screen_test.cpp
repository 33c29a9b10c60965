/*
 * Checks the prize pop-up frame by frame through its labels, its canvas group and the coin sounds
 * it plays. Each test calls Show with a starting amount, a prize and a wait, then steps the clock
 * until the prize label reads 0 or a set time has passed. The fixture shortens the frame to 0.01 s
 * and builds one pop-up, which becomes PrizeScreen::instance. That pointer is static, so TearDown
 * clears it before the next test builds its own.
 */
#include "presentation/prize_screen.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/core/log.h"
#include "presentation_fixture.h"
#include "progression/coin_balance.h"

namespace {

class PrizeScreenTest : public PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    step = 0.01;  // the count's 0.04 s steps land on whole frames
    popUp = Build();
  }
  void TearDown() override {
    PrizeScreen::instance.reset();
    PresentationFixture::TearDown();
  }

  PrizeScreen* Build() {
    GameObject& o = *GameObject::Create("Prize");
    auto& group = o.AddComponent<CanvasGroup>();
    group.SetVisible(false);
    group.alpha = 0;
    auto& screen = o.AddComponent<PrizeScreen>();
    screen._group = &group;
    screen._coins = &Label(o, "Coins");
    screen._prize = &Label(o, "Prize");
    return &screen;
  }

  std::string Coins() const { return popUp->Coins()->text; }
  std::string Prize() const { return popUp->Prize()->text; }

  // How many coin sounds each step played, by the remaining prize after the step.
  std::map<int, int> SoundsPerStep(int prize) {
    std::map<int, int> perStep;
    size_t seen = 0;
    // The cap ends a count that never reaches 0; the size check below then reports it instead of
    // the test hanging.
    for (int i = 0; i < 100000 && Prize() != "0"; ++i) {
      Frame();
      const size_t now = Plays(SoundEnum::monedas).size();
      // The key is the prize left after the frame. A prize of 200 gives the keys 199 down to 0,
      // which makes 200 entries, one for each coin.
      if (now > seen) perStep[std::stoi(Prize())] += static_cast<int>(now - seen);
      seen = now;
    }
    EXPECT_EQ(static_cast<int>(perStep.size()), prize);
    return perStep;
  }

  PrizeScreen* popUp = nullptr;
};

// The caller has booked the prize; the pop-up only counts it in on screen.
TEST_F(PrizeScreenTest, ThirtyCoinsFromAHundredAreCountedOnScreenOnly) {
  CoinBalance::Set(130);
  popUp->Show(100, 30, 2);
  EXPECT_EQ(Coins(), "100");
  EXPECT_EQ(Prize(), "30");
  EXPECT_TRUE(popUp->_group->blocksRaycasts) << "touches are taken before the fade shows it";
  EXPECT_TRUE(popUp->shown());
  Run(0.3);
  EXPECT_FLOAT_EQ(popUp->_group->alpha, 1);
  // This is 1.95 s after Show, just short of the wait of 2, so no coin may have sounded yet.
  Run(1.65);
  EXPECT_TRUE(Plays(SoundEnum::monedas).empty());

  while (Plays(SoundEnum::monedas).empty()) Frame();
  EXPECT_EQ(Coins(), "101");
  EXPECT_EQ(Prize(), "29");
  const double first = Plays(SoundEnum::monedas).front();
  while (Prize() != "0") Frame();
  EXPECT_EQ(Coins(), "130");
  const std::vector<double> plays = Plays(SoundEnum::monedas);
  ASSERT_EQ(plays.size(), 60u) << "two coin sounds a step up to 50 coins";
  // Thirty steps have 29 gaps between them, so the last sound comes 1.16 s after the first.
  EXPECT_NEAR(plays.back() - first, 29 * 0.04, 0.001);
  EXPECT_EQ(CoinBalance::Get(), 130) << "the pop-up stores nothing";
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
}

TEST_F(PrizeScreenTest, TwoHundredCoinsPlayTheSecondSoundOnEveryFourth) {
  popUp->Show(0, 200, 2);
  const std::map<int, int> perStep = SoundsPerStep(200);
  std::vector<int> doubled;
  for (const auto& [remaining, count] : perStep) {
    EXPECT_TRUE(count == 1 || count == 2) << remaining;
    if (count == 2) doubled.push_back(remaining);
  }
  std::vector<int> want;
  // The map is walked in ascending order, so the expected list rises too: 0, 4, 8 up to 196.
  for (int r = 0; r <= 196; r += 4) want.push_back(r);
  EXPECT_EQ(doubled, want);
}

TEST_F(PrizeScreenTest, SecondSoundRuleFollowsThePrizesSize) {
  struct Case {
    int prize, remaining;
    bool twice;
  };
  // The pairs lie on both sides of 50, 100 and 150. They fit a second sound when the remainder
  // divides by 1, 2, 3 or 4 in turn: for a prize of 101, 99 left sounds twice and 98 left once.
  const Case cases[] = {
      {1, 0, true},     {50, 49, true},  {51, 50, true},   {51, 49, false},
      {100, 99, false}, {100, 98, true}, {101, 99, true},  {101, 98, false},
      {150, 3, true},   {150, 4, false}, {151, 148, true}, {151, 150, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PrizeScreen::DoubleCoinSound(c.prize, c.remaining), c.twice)
        << c.prize << " with " << c.remaining << " left";
}

TEST_F(PrizeScreenTest, AfterTheCountItTellsListenersAndCloses) {
  int updates = 0;
  // The listener holds `updates` by reference, so the counter is declared first and outlives the
  // subscription.
  Subscription s = CoinBalance::CoinsUpdated.Subscribe([&] { ++updates; });
  popUp->Show(10, 5, 2);
  while (Prize() != "0") Frame();
  EXPECT_EQ(updates, 0);
  Run(0.05);
  EXPECT_EQ(updates, 1);
  Run(1.9);
  // The pop-up is still open 1.95 s after the count ended and has closed by 2.35 s.
  EXPECT_TRUE(popUp->gameObject().activeSelf());
  Run(0.4);
  EXPECT_FALSE(popUp->gameObject().activeSelf());
  EXPECT_FALSE(popUp->_group->interactable);
  EXPECT_FALSE(popUp->_group->blocksRaycasts);
  EXPECT_FALSE(popUp->busy());
}

TEST_F(PrizeScreenTest, PrizeShownDuringAnotherWaitsAndCountsUpToTheBalance) {
  // A quest reward of 15 opens first; the match prize of 30 comes in before it is counted. Both
  // are booked already.
  CoinBalance::Set(145);
  popUp->Show(100, 15, 1.5f);
  popUp->Show(115, 30, 2);
  while (Prize() != "0") Frame();
  EXPECT_EQ(Coins(), "115");
  while (Prize() == "0") Frame();
  // The label kept the first prize's 0 until the second prize was put up, so this is the first
  // frame of the second one.
  EXPECT_EQ(Coins(), "115") << "the second starts where the first ended";
  EXPECT_EQ(Prize(), "30");
  EXPECT_TRUE(popUp->_group->blocksRaycasts);
  for (int i = 0; i < 3000 && popUp->shown(); ++i) Frame();
  EXPECT_EQ(Coins(), "145");
  EXPECT_EQ(CoinBalance::Get(), 145);
  EXPECT_FALSE(popUp->gameObject().activeSelf());
}

TEST_F(PrizeScreenTest, SecondPopUpRemovesItsObject) {
  PrizeScreen* second = Build();
  // `second` dangles once its object is destroyed; the Ref can still be tested then.
  Ref<GameObject> object(&second->gameObject());
  Frame();
  EXPECT_FALSE(object) << "the second one goes";
  EXPECT_EQ(PrizeScreen::instance.get(), popUp);
}

}  // namespace
