/*
 * Plays the hint feature of the word game: an offer fades in, lasts four seconds and, if taken,
 * reveals a letter for ten coins. Tests lay a word, set the coins, call ShowHelp() and
 * ClickHelp(), and let time run for the fades. They then compare the offer, the coin balance, the
 * counted events and the tokens in the row. The later tests check how revealed letters mix with
 * typed ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "progression/preference_keys.h"
#include "words_fixture.h"

namespace {

class HintTest : public WordsFixture {
 protected:
  void SetUp() override {
    WordsFixture::SetUp();
    MakeWords();
    Frames(1);
  }
  CanvasGroup& Offer() { return *words->_hints.get(); }
  // True only once the fade-in is practically complete, so tests wait 0.15 s after ShowHelp()
  // before asking.
  bool Offered() { return Offer().alpha > 0.99f && Offer().interactable; }
  // Counts solved tokens, whichever places the hints happened to choose.
  int Revealed() {
    int n = 0;
    for (int i = 0; i < words->WordLength(); ++i) n += Token(i).Solved() ? 1 : 0;
    return n;
  }
};

TEST_F(HintTest, OfferNeedsThePriceAndStaysFourSeconds) {
  Lay("HOUSE");
  // One coin short of the price of 10: there must be neither an offer nor a counted event.
  CoinBalance::Set(9);
  words->ShowHelp();
  Seconds(0.5);
  EXPECT_FALSE(Offered());
  EXPECT_EQ(Count("pista"), 0);

  CoinBalance::Set(10);
  words->ShowHelp();
  EXPECT_EQ(Count("pista"), 1);
  Seconds(0.15);
  EXPECT_TRUE(Offered());
  EXPECT_TRUE(Offer().blocksRaycasts);
  // 3.95 s after the offer it must still stand; 0.4 s later, at 4.35 s, it must have faded and let
  // touches through.
  Seconds(3.8);
  EXPECT_TRUE(Offered());
  Seconds(0.4);
  EXPECT_FLOAT_EQ(Offer().alpha, 0);
  EXPECT_FALSE(Offer().interactable);
  EXPECT_FALSE(Offer().blocksRaycasts);
}

TEST_F(HintTest, TwoHintLettersPerMatchAtTenCoinsEach) {
  CoinBalance::Set(100);
  Lay("HOUSE");
  for (int hint = 1; hint <= 2; ++hint) {
    words->ShowHelp();
    Seconds(0.15);
    ASSERT_TRUE(Offered()) << hint;
    words->ClickHelp();
    EXPECT_FALSE(Offer().interactable) << "withdrawn as soon as it is taken";
    EXPECT_EQ(words->lettersGranted(), hint);
    EXPECT_EQ(Revealed(), hint);
    EXPECT_EQ(CoinBalance::Get(), 100 - 10 * hint);
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_hintUses), hint);
    EXPECT_EQ(Count("pistaConcedida"), hint);
    Seconds(0.5);
  }
  // The limit is per match, not per word.
  Lay("APPLE");
  words->ShowHelp();
  Seconds(0.5);
  EXPECT_FALSE(Offered());
  // Both hints are spent, so a click without an offer must neither charge nor reveal: the balance
  // stays at 100 - 2 * 10 = 80.
  words->ClickHelp();
  EXPECT_EQ(CoinBalance::Get(), 80);
  EXPECT_EQ(Revealed(), 0);
}

// Wherever the hint lands, the next key goes into the next open token, never a revealed one.
TEST_F(HintTest, HintMovesTheCursorPastARevealedToken) {
  words->_lettersAvailable = 100;  // many words, one hint each
  bool underCursor = false;
  // Which token a hint reveals is random, so many seeds are tried until one hits the token under
  // the cursor; the flag checked at the end proves that this happened.
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    Random::InitState(seed);
    CoinBalance::Set(10);
    Lay("HOUSE");
    Type(U"H");
    words->ClickHelp();
    int revealed = -1;
    for (int i = 0; i < 5; ++i)
      if (Token(i).Solved()) revealed = i;
    ASSERT_GE(revealed, 0);
    // The typed H fills token 0 and leaves the cursor on 1. If the hint reveals 1 the cursor must
    // move to 2, otherwise it stays on 1.
    if (revealed == 1) {
      underCursor = true;
      EXPECT_EQ(words->actualToken(), 2) << seed;
    } else {
      EXPECT_EQ(words->actualToken(), 1) << seed;
    }
    const char32_t before = Token(revealed)._realValue;
    // The letter X does not occur in HOUSE, so a key that landed on the revealed token would show.
    words->SetLetter(U'X');
    EXPECT_EQ(Token(revealed)._realValue, before);
    EXPECT_EQ(Token(revealed)._letterText->text, Utf8::Encode(before));
    const int typedAt = revealed == 1 ? 2 : 1;
    EXPECT_EQ(Token(typedAt)._guessedValue, U'X') << seed;
  }
  EXPECT_TRUE(underCursor) << "no seed revealed the token under the cursor";
}

TEST_F(HintTest, RowIsCheckedRightAfterTheHintThatFillsTheLastOpenToken) {
  words->_lettersAvailable = 3;
  CoinBalance::Set(30);
  Lay("CAT");
  Type(U"CA");
  // A hint may also fall on the tokens already typed, so up to three are taken until the open one
  // is revealed. Three letters and 30 coins are just enough for that.
  for (int hint = 1; hint <= 3 && !Token(2).Solved(); ++hint) {
    EXPECT_FALSE(words->correct());
    words->ClickHelp();
  }
  ASSERT_TRUE(Token(2).Solved());
  EXPECT_TRUE(words->correct()) << "the row was not checked after its last open token";
  EXPECT_EQ(Count("acertar"), 1);
  EXPECT_EQ(Row(), "CAT");
}

TEST_F(HintTest, NoOfferOrChargeOnceTheWordIsFound) {
  CoinBalance::Set(50);
  Lay("SUN");
  words->ShowHelp();
  Seconds(0.15);
  ASSERT_TRUE(Offered());
  Type(U"SUN");
  ASSERT_TRUE(words->correct());
  Seconds(0.15);
  EXPECT_FALSE(Offered()) << "the offer stayed on a solved row";
  // The offer was taken away when the row was solved, so this click must cost nothing and grant no
  // letter.
  words->ClickHelp();  // a late tap
  EXPECT_EQ(CoinBalance::Get(), 50);
  EXPECT_EQ(words->lettersGranted(), 0);
  words->ShowHelp();
  Seconds(0.2);
  EXPECT_FALSE(Offered());
}

TEST_F(HintTest, WithdrawingDuringTheFadeInAndANewOfferGetsItsFullTime) {
  CoinBalance::Set(50);
  Lay("SUN");
  words->ShowHelp();
  // No frame has run since ShowHelp(), so the fade-in must be cancelled rather than finish later
  // and bring the offer back.
  words->HideHelp();  // the turn ended in the same frame
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Offer().alpha, 0);
  EXPECT_FALSE(Offer().interactable);

  words->ShowHelp();
  Seconds(3);
  words->ShowHelp();  // the next offer comes before the first one's four seconds are up
  // Now 6.5 s after the first offer but 3.5 s after the second, so the first timer would have
  // fired if it were still running. One more second passes the second offer's own limit.
  Seconds(3.5);
  EXPECT_TRUE(Offered()) << "the earlier offer's timer closed the new one";
  Seconds(1);
  EXPECT_FALSE(Offered());
}

// A player may type the whole word over a hint letter, or only the open letters: both are right,
// also where the hint is the first of a double letter and the two readings part.
TEST_F(HintTest, TheWholeWordTypedOverAHintLetterIsRightAsAreTheOpenLettersAlone) {
  struct Case {
    const char* word;
    int hint;
    std::u32string typed;
    bool right;
    const char* rowAfterWrong;  // what stays once a wrong row has emptied
  };
  // With the P at index 1 of APPLE revealed, APPLE types over the hint while APLE skips it, and
  // only the letters that follow tell which was meant. A plain E also counts for É. After a wrong
  // row only the hint letter remains.
  const Case cases[] = {
      {"CLOCK", 0, U"CLOCK", true, ""},       {"CLOCK", 0, U"LOCK", true, ""},
      {"CLOCK", 3, U"CLOCK", true, ""},       {"APPLE", 1, U"APPLE", true, ""},
      {"APPLE", 1, U"APLE", true, ""},        {"COOL", 2, U"COOL", true, ""},
      {"COOL", 1, U"COL", true, ""},          {"CAFÉ", 3, U"CAFE", true, ""},
      {"CLOCK", 0, U"CLOCX", false, "C____"}, {"APPLE", 1, U"AXLE", false, "_P___"},
  };
  int solved = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " hint " + std::to_string(c.hint));
    Lay(c.word);
    // Reveals a chosen token directly, without the random pick or the price of a real hint.
    Token(c.hint).SolveToken(false);
    Type(c.typed);
    EXPECT_EQ(words->correct(), c.right);
    if (c.right) {
      EXPECT_EQ(Row(), c.word);
      // The event count runs on over the whole table, so each right case must add exactly one.
      EXPECT_EQ(Count("acertar"), ++solved);
    } else {
      EXPECT_EQ(Row(), c.rowAfterWrong);
      // The cursor returns to the start even in the CLOCK case, where token 0 holds the hint, so
      // the whole word can be typed again.
      EXPECT_EQ(words->actualToken(), 0);
    }
    Seconds(1);
  }
}

}  // namespace
