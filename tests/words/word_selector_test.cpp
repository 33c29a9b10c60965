/*
 * Covers the offer of four words a drawing player chooses from: price, greying, countdown and
 * clocks. ShowOptions fills the options and the coin label, and StartTimer begins the countdown.
 * An offer ends with a tap on an available option or with the countdown taking the first word, and
 * whichever comes first blocks the other. The coin balance is shared state that carries over
 * between offers, so Offer sets it each time before showing the words.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "words/word_option.h"
#include "words/word_selector.h"
#include "words/word_selector_factory.h"
#include "words_fixture.h"

namespace {

// Lower case on purpose: the options are expected to hold the upper-case keys.
const std::vector<std::string> kOffer = {"house", "sun", "cat", "apple"};

class WordSelectorTest : public WordsFixture {
 protected:
  WordSelector* selector = nullptr;

  void SetUp() override {
    WordsFixture::SetUp();
    selector = &BuildWordSelector(root);
    Frames(1);
  }
  WordOption& Option(int i) { return *selector->_options[static_cast<size_t>(i)].get(); }
  void Tap(int i) { Option(i).GetComponent<Button>()->Press(); }
  std::string CoinLabel() { return selector->_coins->text; }
  float Fill(int i) { return selector->_timerImage[static_cast<size_t>(i)]->fillAmount; }
  static bool Grey(const WordOption& o) { return o._image->color == WordOption::kUnavailable; }
  void Offer(int coins) {
    CoinBalance::Set(coins);
    selector->ShowOptions(kOffer);
    selector->StartTimer();
  }
};

TEST_F(WordSelectorTest, WithFourCoinsOnlyTheFreeWordCanBeChosen) {
  // One coin short of the price of five, so the three paid words stay out of reach.
  Offer(4);
  EXPECT_EQ(CoinLabel(), "4");
  const char* keys[] = {"HOUSE", "SUN", "CAT", "APPLE"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Option(i)._wordValue, keys[i]);
    EXPECT_EQ(Option(i)._isFree, i == 0) << i;
    EXPECT_EQ(Option(i)._available, i == 0) << i;
    EXPECT_EQ(Grey(Option(i)), i != 0) << i;
    EXPECT_EQ(Option(i)._free->activeSelf(), i == 0) << i;
    EXPECT_EQ(Option(i)._pay->activeSelf(), i != 0) << i;
  }
  EXPECT_EQ(Option(1)._word->text, "SUN");
  Tap(2);
  Frames(2);
  EXPECT_FALSE(selector->Selected());
  // A refused tap is silent as well as free of charge.
  EXPECT_EQ(Count("button"), 0);
  EXPECT_EQ(CoinBalance::Get(), 4);
  Tap(0);
  EXPECT_TRUE(selector->Selected());
  EXPECT_EQ(selector->chosenWord(), "HOUSE");
  EXPECT_EQ(Count("button"), 1);
}

TEST_F(WordSelectorTest, WithFiveCoinsAPaidWordCostsThemAndTheLabelCountsDown) {
  Offer(5);
  EXPECT_TRUE(Option(3)._available);
  EXPECT_FALSE(Grey(Option(3)));
  Tap(3);
  EXPECT_EQ(selector->chosenWord(), "APPLE");
  // The balance drops in one go at the tap; only the label counts down afterwards.
  EXPECT_EQ(CoinBalance::Get(), 0);
  std::vector<std::string> shown{CoinLabel()};
  std::vector<double> when{0};
  double t = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Steps of 5 ms are fine enough to catch each 25 ms label change; the 0.006 tolerance allows
    // for about one step. Sixty steps cover 0.3 s, well past the last change.
    app.Run(1, 0.005);
    t += 0.005;
    if (CoinLabel() != shown.back()) {
      shown.push_back(CoinLabel());
      when.push_back(t);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
  for (size_t i = 1; i < when.size(); ++i) EXPECT_NEAR(when[i] - when[i - 1], 0.025, 0.006) << i;
  // A second tap in the same offer buys nothing more.
  Tap(2);
  EXPECT_EQ(selector->chosenWord(), "APPLE");
  EXPECT_EQ(CoinBalance::Get(), 0);
}

TEST_F(WordSelectorTest, CountdownTakesTheFirstWordEvenWhenItIsNotAvailable) {
  // No free option and no coins leave nothing the player could tap, yet the countdown must still
  // produce a word.
  selector->_freeOptions = 0;
  Offer(0);
  ASSERT_FALSE(Option(0)._available);
  Seconds(1);
  EXPECT_NEAR(Fill(0), 1, 0.01) << "the clocks wait a second";
  Seconds(selector->_selectionTime / 2);
  // The fill starts a second late, so it is half empty after 1 + 5 = 6 s of the ten-second
  // countdown.
  EXPECT_NEAR(Fill(0), 0.5f, 0.02);
  EXPECT_NEAR(Fill(1), 0.5f, 0.02);
  EXPECT_FALSE(selector->Selected());
  EXPECT_TRUE(selector->chosenWord().empty());
  // Lands at 9.95 s, just before the pick; the next step goes to 10.05 s, just after it.
  Seconds(selector->_selectionTime / 2 - 1 - 0.05);
  EXPECT_TRUE(selector->chosenWord().empty());
  Seconds(0.1);
  EXPECT_EQ(selector->chosenWord(), "HOUSE");
  EXPECT_EQ(CoinBalance::Get(), 0);
}

// The offer still takes taps for a frame after the countdown has chosen for the player.
TEST_F(WordSelectorTest, TapRightAfterTheCountdownsPickChoosesAndBuysNothing) {
  Offer(20);
  // Stops a frame or so after the pick, while the options still respond.
  Seconds(selector->_selectionTime + 0.02);
  ASSERT_EQ(selector->chosenWord(), "HOUSE");
  EXPECT_TRUE(selector->Selected());
  Tap(2);
  Frames(3);
  EXPECT_EQ(selector->chosenWord(), "HOUSE");
  // Twenty coins would have paid for the tapped word, so an unchanged balance shows that the tap
  // was refused rather than too expensive.
  EXPECT_EQ(CoinBalance::Get(), 20);
  EXPECT_EQ(CoinLabel(), "20");
  EXPECT_EQ(Count("button"), 0);
  Offer(20);  // the next offer takes a choice again
  Tap(1);
  EXPECT_EQ(selector->chosenWord(), "SUN");
  EXPECT_EQ(CoinBalance::Get(), 15);
}

TEST_F(WordSelectorTest, EveryOfferRunsItsOwnCountdownFromFull) {
  for (int offer = 1; offer <= 3; ++offer) {
    selector->ResetTimers();
    Offer(0);
    // One tween for each of the two clocks; a higher number in later rounds would mean old tweens
    // pile up.
    EXPECT_EQ(selector->timerTweens().size(), 2u) << offer;
    Seconds(2);
    // After the one-second wait, one second of ten has run: 1 - 1/10 = 0.9.
    EXPECT_NEAR(Fill(0), 0.9f, 0.02) << offer;
    Tap(0);
    const float stopped = Fill(1);
    Seconds(1);
    EXPECT_FLOAT_EQ(Fill(1), stopped) << "a choice stops its offer's countdown";
    Seconds(selector->_selectionTime);  // the old countdown's end passes
  }
  EXPECT_EQ(selector->chosenWord(), "HOUSE");
}

TEST_F(WordSelectorTest, GreyedOptionIsOfferedAgainOnceThePlayerCanPay) {
  Offer(4);
  ASSERT_TRUE(Grey(Option(1)));
  Tap(0);
  // Lets the first offer's full time pass, so nothing of its countdown can reach into the next
  // one.
  Seconds(selector->_selectionTime + 1);

  selector->ResetTimers();
  Offer(12);  // coins earned in between
  EXPECT_EQ(CoinLabel(), "12");
  for (int i = 1; i < 4; ++i) {
    EXPECT_TRUE(Option(i)._available) << i;
    EXPECT_FALSE(Grey(Option(i))) << i;
    // The grey must be replaced by plain white, not merely differ from the unavailable colour.
    EXPECT_EQ(Option(i)._image->color, Color::Hex(0xFFFFFF)) << i;
  }
  Tap(1);
  EXPECT_EQ(selector->chosenWord(), "SUN");
  EXPECT_EQ(CoinBalance::Get(), 7);

  Seconds(selector->_selectionTime + 1);
  Offer(3);  // and greyed again when the coins are gone
  EXPECT_TRUE(Grey(Option(1)));
  EXPECT_FALSE(Option(1)._available);
}

}  // namespace

namespace {

// Both clocks show the whole seconds until the countdown picks, 10 down to 1, and stop at a
// choice.
TEST_F(WordSelectorTest, TheClocksShowTheSecondsLeftInDigits) {
  auto digits = [this] {
    std::vector<std::string> shown;
    for (const auto& t : selector->_timerDigits) shown.push_back(t->text);
    return shown;
  };
  ASSERT_EQ(selector->_timerDigits.size(), 2u);
  Offer(0);
  Frames(1);
  EXPECT_EQ(digits(), (std::vector<std::string>{"10", "10"}));
  // Seconds left are rounded up: at 1.1 s there are 8.9 left, shown as 9, and at 9.5 s the
  // remaining half second shows as 1.
  const struct {
    double at;  // seconds since the offer
    const char* shown;
  } cases[] = {{0.9, "10"}, {1.1, "9"}, {5.5, "5"}, {9.5, "1"}};
  // One frame has already run since the offer, so the first step is shortened by it.
  double now = 1.0 / 60;
  for (const auto& c : cases) {
    Seconds(c.at - now);
    now = c.at;
    EXPECT_EQ(digits(), (std::vector<std::string>{c.shown, c.shown})) << c.at;
  }
  Tap(0);
  Frames(1);
  EXPECT_EQ(digits(), (std::vector<std::string>{"1", "1"})) << "a choice stops the clocks";
  // Offered without ResetTimers in between, so the new offer has to refill the clocks itself.
  Offer(0);
  Frames(1);
  EXPECT_EQ(digits()[0], "10") << "and the next offer's start full";
}

}  // namespace
