/*
 * Exercises the row of letter tokens, from laying a word to the verdict on it. Lay puts a word in
 * the row, Type or SetLetter fills open tokens from the cursor onwards, and filling the last one
 * triggers the check. A right row stays solved and locked; a wrong one empties, flashes, shakes
 * and takes keys again after a short pause. Row() gives the visible state as text, with an
 * underscore for an open token. Time matters throughout, so the tests step frames to look at the
 * row before, during and after its animations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/localization_manager.h"
#include "services/texts.h"
#include "words_fixture.h"

namespace {

class WordRowTest : public WordsFixture {
 protected:
  void SetUp() override {
    WordsFixture::SetUp();
    MakeWords();
    Frames(1);
  }
  float LabelAlpha(int i) { return Token(i)._letterText->color.a; }
  Color Face(int i) { return Token(i)._image->color; }
};

// Alpha is left out of the comparison; LabelAlpha covers it where it matters. The tolerance
// absorbs what is left of a colour fade.
void ExpectColor(Color actual, Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
  EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
  EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

// Plain letters find accented ones, and automatic characters fill themselves in.
TEST_F(WordRowTest, PlainLettersSolveAccentedWords) {
  struct Case {
    const char* word;
    std::u32string typed;
  };
  // The typed text omits spaces and hyphens: "ICE CREAM" has nine tokens but takes eight keys.
  // "ÑU" appears twice because both N and Ñ must find the accented letter.
  const Case cases[] = {
      {"CAFÉ", U"CAFE"},
      {"ÉTÉ", U"ETE"},
      {"AÇAÍ", U"ACAI"},
      {"ÑU", U"NU"},
      {"ÑU", U"ÑU"},
      {"ICE CREAM", U"ICECREAM"},
      {"ARC-EN-CIEL", U"ARCENCIEL"},
  };
  int solved = 0;
  for (const Case& c : cases) {
    Lay(c.word);
    Type(c.typed);
    EXPECT_TRUE(words->correct()) << c.word;
    EXPECT_FALSE(words->canWrite()) << c.word;
    EXPECT_EQ(Row(), c.word);
    for (int i = 0; i < words->WordLength(); ++i) EXPECT_TRUE(Token(i).Solved()) << c.word << i;
    // The sound count runs on through the whole test, so the expected total grows with each word.
    EXPECT_EQ(Count("acertar"), ++solved) << c.word;
    Seconds(1);
  }
}

TEST_F(WordRowTest, LastTokenOfCafeShowsTheAccent) {
  Lay("CAFÉ");
  Type(U"CAF");
  EXPECT_TRUE(words->canWrite()) << "checked before the last open token";
  EXPECT_EQ(words->actualToken(), 3);
  words->SetLetter(U'E');
  EXPECT_EQ(Token(3)._guessedValue, U'É');
  EXPECT_EQ(Token(3)._letterText->text, "É");
  Seconds(0.5);
  ExpectColor(Face(3), Token(3)._correct, "solved colour");
  EXPECT_FLOAT_EQ(LabelAlpha(3), 1);
}

TEST_F(WordRowTest, SpaceIsInvisibleSolvedAndSkipped) {
  Lay("ICE CREAM");
  // Index 3 is the space: I, C and E take 0 to 2, and CREAM starts at 4.
  WordToken& space = Token(3);
  EXPECT_TRUE(space.Solved());
  EXPECT_TRUE(space.Skipeable());
  EXPECT_FLOAT_EQ(space.GetComponent<CanvasGroup>()->alpha, 0);
  Type(U"ICE");
  // The cursor rests on the space itself; the jump to token 4 happens when the next key arrives.
  EXPECT_EQ(words->actualToken(), 3);
  words->SetLetter(U'C');
  EXPECT_EQ(Token(4)._guessedValue, U'C');
  EXPECT_EQ(space._guessedValue, U' ');
  EXPECT_EQ(Row(), "ICE C____");
  // The other automatic characters show, revealed, and are not skipped by deleting.
  Lay("T-REX");
  EXPECT_TRUE(Token(1).Solved());
  EXPECT_FALSE(Token(1).Skipeable());
  EXPECT_FLOAT_EQ(Token(1).GetComponent<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(Token(1)._letterText->text, "-");
  EXPECT_EQ(words->WordLength(), 5);
  // Tokens are reused between words, so those left from the nine-character word must be hidden.
  EXPECT_FALSE(Token(5).gameObject().activeSelf());
}

TEST_F(WordRowTest, WrongRowEmptiesKeepsRevealedLettersAndLocksKeysForAQuarterSecond) {
  CoinBalance::Set(10);
  Lay("HOUSE");
  words->ClickHelp();  // one revealed letter, which must survive the wrong row
  // The test does not assume which letter the help reveals; it looks for the solved token.
  int revealed = -1;
  for (int i = 0; i < 5; ++i)
    if (Token(i).Solved()) revealed = i;
  ASSERT_GE(revealed, 0);
  // Four keys complete the five-letter row because the revealed token takes none.
  Type(U"XXXX");
  EXPECT_FALSE(words->correct());
  EXPECT_EQ(Count("fallar"), 1);
  EXPECT_EQ(words->actualToken(), 0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(Token(i).Guessed()) << i;
    EXPECT_EQ(Token(i).Solved(), i == revealed) << i;
  }
  // The first token a key can land on: 0, or 1 when the help revealed token 0.
  const int open = revealed == 0 ? 1 : 0;
  for (int frame = 0; frame < 14; ++frame) {  // 0.23 s: every key is ignored
    Frames(1);
    words->SetLetter(U'H');
  }
  EXPECT_FALSE(words->canWrite());
  EXPECT_FALSE(Token(open).Guessed());
  // Brings the total to about 0.28 s, just past the quarter second.
  Seconds(0.05);
  ASSERT_TRUE(words->canWrite());
  words->SetLetter(U'H');
  EXPECT_TRUE(Token(open).Guessed());
}

TEST_F(WordRowTest, WrongRowFlashesRedShakesAndSettles) {
  Lay("SUN");
  Type(U"XYZ");
  // Read before any frame has run, so this is the slot's resting place.
  const Vec2 place = RectTransform::Of(&Token(1).gameObject())->anchoredPosition;
  ExpectColor(Face(1), Token(1)._normal, "not red at once");
  bool flashed = false, shook = false;
  for (int frame = 0; frame < 14; ++frame) {
    Frames(1);
    const Color c = Face(1), red = Token(1)._wrong;
    flashed = flashed || (std::abs(c.r - red.r) < 0.03f && std::abs(c.g - red.g) < 0.03f);
    const Vec2 at = RectTransform::Of(&Token(1).gameObject())->anchoredPosition;
    // Movement of more than one unit counts as a shake, which keeps rounding in the layout from
    // passing as one.
    shook = shook || Vec2::Distance(at, place) > 1;
  }
  EXPECT_TRUE(flashed);
  EXPECT_TRUE(shook) << "the row's layout held the shaking slot still";
  Seconds(0.5);
  ExpectColor(Face(1), Token(1)._normal, "back to normal");
  EXPECT_FLOAT_EQ(LabelAlpha(1), 0);
  EXPECT_EQ(Token(1)._letterText->color.r, 1) << "white again for the next try";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(RectTransform::Of(&Token(i).gameObject())->anchoredPosition.y, -70) << i;
  // Compared exactly: a slot that settled slightly off would drift further with each wrong row.
  EXPECT_EQ(RectTransform::Of(&Token(1).gameObject())->anchoredPosition, place);
}

TEST_F(WordRowTest, DeletingStepsBackOverSpacesButNotOverRevealedLetters) {
  Lay("ICE CREAM");
  Type(U"ICEC");
  // I, C and E fill 0 to 2, the space is 3 and the second C fills 4, which leaves the cursor on 5.
  EXPECT_EQ(words->actualToken(), 5);
  words->DeleteLetter();  // the C after the space
  EXPECT_EQ(words->actualToken(), 4);
  EXPECT_EQ(Row(), "ICE _____");
  words->DeleteLetter();  // over the space: the E
  EXPECT_EQ(words->actualToken(), 2);
  EXPECT_EQ(Row(), "IC_ _____");
  words->DeleteLetter();
  words->DeleteLetter();  // from the second token back to the first
  EXPECT_EQ(words->actualToken(), 0);
  EXPECT_EQ(Row(), "___ _____");
  // One pulse for each of the four deletes; stepping over the space adds none.
  EXPECT_EQ(HapticPulses(), 4);

  PlayerPrefs::SetInt("Haptic", 0);
  words->DeleteLetter();
  EXPECT_EQ(HapticPulses(), 4) << "vibration switched off";
}

TEST_F(WordRowTest, DeleteWithNothingTypedPutsTheCursorOnTheFirstOpenToken) {
  Lay(" SUN");  // a word that starts with a skippable token
  words->DeleteLetter();
  // Token 0 is the leading space, so the first token that can take a letter is 1.
  EXPECT_EQ(words->actualToken(), 1);
  EXPECT_EQ(Row(), " ___");
  Lay("SUN");
  words->DeleteLetter();
  EXPECT_EQ(words->actualToken(), 0);
  EXPECT_EQ(Row(), "___");
}

TEST_F(WordRowTest, NewWordWaitsASecondBeforeTakingKeys) {
  Lay("CAT");
  Type(U"CA");
  // Started directly so that the waiting time can be observed from its first moment.
  words->StartCoroutine(words->NewWord("SUN"));
  EXPECT_FALSE(words->canWrite());
  EXPECT_EQ(words->actualToken(), 0);
  words->SetLetter(U'S');
  Seconds(0.9);
  EXPECT_FALSE(words->canWrite());
  // The S pressed during the wait is dropped, not held back until the row opens.
  EXPECT_EQ(Row(), "___");
  Seconds(0.15);
  EXPECT_TRUE(words->canWrite());
  EXPECT_FLOAT_EQ(words->_wordFrame->localScale().x, 1);
  EXPECT_EQ(words->LocalizedWord(), "SUN");
}

TEST_F(WordRowTest, RowShowsTheWordInTheCurrentLanguage) {
  PlayerPrefs::SetString("Language", "ES");
  auto& localization = GameObject::Create("Localization")->AddComponent<LocalizationManager>();
  // The code is in lower case while the word laid is "SNOWMAN", so the lookup must not depend on
  // case.
  localization.words_ = *Texts::Build("Words", "Code,EN,ES\nsnowman,snowman,muñeco de nieve\n");
  Lay("SNOWMAN");
  EXPECT_EQ(words->CurrentWord(), "SNOWMAN");
  EXPECT_EQ(words->LocalizedWord(), "MUÑECO DE NIEVE");
  EXPECT_EQ(words->CleanWord(), "MUNECO DE NIEVE");
  // Twelve of the thirteen letters; the two spaces fill themselves in, so the row is still one
  // short.
  Type(U"MUNECODENIEV");
  EXPECT_FALSE(words->correct());
  Type(U"E");
  EXPECT_TRUE(words->correct());
  EXPECT_EQ(Row(), "MUÑECO DE NIEVE");
}

TEST_F(WordRowTest, ShortWordsGetBigTokensAndTheLongestStillFits) {
  struct Case {
    const char* word;
    float width;
  };
  // Sixteen tokens of 59.4 take 950.4 of the 1080 units, leaving 129.6 for gaps and margins.
  for (const Case& c : {Case{"SUN", 120}, Case{"ABCDEFGHIJKLMNOP", 59.4f}}) {
    Lay(c.word);
    Frames(1);
    for (int i = 0; i < words->WordLength(); ++i) {
      const Rect r = RectTransform::Of(&Token(i).gameObject())->canvasRect();
      EXPECT_NEAR(r.w, c.width, 0.1f) << c.word << i;
      EXPECT_GE(r.h, 130) << c.word;
      EXPECT_GE(r.x, 0) << c.word << i;
      EXPECT_LE(r.x + r.w, 1080) << c.word << i;
      EXPECT_GE(Token(i)._letterText->fontSize, 48) << c.word;
    }
  }
}

TEST_F(WordRowTest, LongWordsShowTheirFirstLetters) {
  const std::string word = "ABCDEFGHIJKLMNOPQRS";  // 19 letters for 16 tokens
  Lay(word);
  EXPECT_EQ(words->WordLength(), 16);
  Type(U"ABCDEFGHIJKLMNOP");
  // The row counts as right on its sixteen tokens; Q, R and S are never asked for.
  EXPECT_TRUE(words->correct());
  EXPECT_FALSE(words->SetLetter(U'Q'));
}

}  // namespace
