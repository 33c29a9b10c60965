// A label keeps inside its box: it shrinks to its floor, wraps where its height allows, and only
// then cuts its end with an ellipsis.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/font.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

class TextFitTest : public ::testing::Test, public UiFixture {
 protected:
  // The box sizes below are measured with this font. A fatal failure here keeps the test body from
  // running.
  void SetUp() override { ASSERT_TRUE(Font::Default().loaded()); }
  // size is what the label asks for and floor is the smallest it may shrink to. With wrap false
  // the label may still be wrapped to fit its box.
  Text& Label(const std::string& s, Rect r, float size, float floor, bool wrap) {
    Text& t = Box("label", nullptr, r).gameObject().AddComponent<Text>();
    t.text = s;
    t.fontSize = size;
    t.minFontSize = floor;
    t.wrap = wrap;
    return t;
  }
  // Boxes are sized from the font's own measurements, so the cases don't rest on the widths of a
  // particular font.
  static float W(const std::string& s, float size) { return Font::Default().MeasureLine(s, size); }
  // Height of n lines: ascent and descent once, a line height for each line after the first, and 1
  // unit to spare for rounding.
  static float Lines(int n, float size) {
    Font& f = Font::Default();
    return f.Ascent(size) + f.Descent(size) + f.LineHeight(size) * static_cast<float>(n - 1) + 1;
  }
  // Joins the pieces because a change of style or an emoji splits a line. The layout must have at
  // least one line.
  static std::string LastLine(Text& t) {
    std::string out;
    for (const TextPiece& p : t.layout().lines.back().pieces) out += p.text;
    return out;
  }
};

TEST_F(TextFitTest, AOneLineLabelShrinksThenWrapsThenCuts) {
  const std::string phrase = "ICE CREAM CONE";
  const float twoWords = std::max(W("ICE CREAM", 48), W("CONE", 48)) + 4;
  // Makes sure the phrase is too wide for one line at the floor size. Otherwise the wrapping and
  // cutting cases would pass as a simple fit.
  ASSERT_LT(twoWords, W(phrase, 48));
  struct Case {
    const char* what;
    std::string text;
    float w, h;
    size_t lines;
    bool cut;
  };
  // A box of Lines(1, 64) is about a third taller than one line at 48, which leaves no room for a
  // second line, so the fourth case has to cut. The last case has the height for two lines, but a
  // single word offers no place to wrap.
  const Case cases[] = {
      {"fits as it is", "CAT", 600, Lines(1, 64), 1, false},
      {"shrinks", "WATERMELON", W("WATERMELON", 48) + 2, Lines(1, 64), 1, false},
      {"wraps where the height holds two lines", phrase, twoWords, Lines(2, 48), 2, false},
      {"cuts when it holds only one", phrase, twoWords, Lines(1, 64), 1, true},
      {"never breaks a word", "SUPERCALIFRAGILISTIC", 300, Lines(2, 48), 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Text& t = Label(c.text, {0, 0, c.w, c.h}, 64, 48, false);
    const TextFit& fit = t.fit();
    EXPECT_EQ(fit.lines, c.lines);
    EXPECT_EQ(fit.ellipsised, c.cut);
    EXPECT_TRUE(fit.inside);
    EXPECT_GE(fit.size, 48);
    EXPECT_LE(t.layout().width, c.w + 0.5f);
    // The layout that gets drawn must use the size the fit settled on.
    EXPECT_EQ(t.layout().size, fit.size);
    if (c.cut) {
      // Cutting is the last resort, so a cut label must already be at its floor.
      EXPECT_EQ(fit.size, 48);
      EXPECT_TRUE(LastLine(t).ends_with(kEllipsis)) << LastLine(t);
    } else {
      EXPECT_EQ(LastLine(t).find(kEllipsis), std::string::npos);
    }
  }
  // A shrunk label takes the largest size that fits, not just any.
  Text& shrunk = Label("WATERMELON", {0, 0, W("WATERMELON", 56) + 1, 200}, 64, 48, false);
  // The box has 1 unit to spare over the width at 56. Size 57 would need about 1/56 of the width
  // more, which is greater than that, and the height of 200 is ample.
  EXPECT_EQ(shrunk.fit().size, 56);
}

TEST_F(TextFitTest, AWrappingLabelWrapsAtItsSizeAndShrinksOnlyForHeight) {
  const std::string sentence = "The quick brown fox jumps over the lazy dog again and again";
  Text& tall = Label(sentence, {0, 0, 500, 1000}, 48, 36, true);
  EXPECT_EQ(tall.fit().size, 48);
  EXPECT_GT(tall.fit().lines, 2u);
  EXPECT_FALSE(tall.fit().ellipsised);

  // Tall enough for two lines at the floor size, which is too little for the sentence, so it
  // shrinks all the way and is cut as well.
  Text& shallow = Label(sentence, {0, 0, 500, Lines(2, 36)}, 48, 36, true);
  EXPECT_EQ(shallow.fit().size, 36);
  EXPECT_EQ(shallow.fit().lines, 2u);
  EXPECT_TRUE(shallow.fit().ellipsised);
  EXPECT_TRUE(shallow.fit().inside);
  EXPECT_TRUE(LastLine(shallow).ends_with(kEllipsis));

  // Between the two: smaller than its size, every word kept.
  const int linesAt48 = static_cast<int>(tall.fit().lines);
  // Lines() includes 1 unit to spare, so taking off 6 leaves the box 5 units short of the lines at
  // 48. A small shrink makes up for that without losing a word.
  Text& middle = Label(sentence, {0, 0, 500, Lines(linesAt48, 48) - 6}, 48, 36, true);
  EXPECT_LT(middle.fit().size, 48);
  EXPECT_FALSE(middle.fit().ellipsised);
  EXPECT_TRUE(middle.fit().inside);
}

TEST_F(TextFitTest, ACutKeepsStylesAndEmojiWhole) {
  const std::string smile = "\xF0\x9F\x98\x80";
  // The box holds the words, one emoji and the ellipsis. Size and floor are both 48, so shrinking
  // can't help and five of the six emoji must go. The tags take up no width.
  Text& t = Label("<color=red>Red</color> words " + smile + smile + smile + smile + smile + smile,
                  {0, 0, W("Red words " + smile + kEllipsis, 48) + 2, Lines(1, 48)}, 48, 48, false);
  ASSERT_TRUE(t.fit().ellipsised);
  const TextLine& line = t.layout().lines[0];
  ASSERT_TRUE(line.pieces.front().color);
  EXPECT_EQ(line.pieces.front().text, "Red");
  const std::string last = LastLine(t);
  // An emoji here is four bytes, and a cut inside one would leave part of it before the ellipsis
  // and fail this comparison.
  EXPECT_EQ(last, "Red words " + smile + kEllipsis);
}

TEST_F(TextFitTest, ACutIsLoggedOncePerText) {
  // The recent log is shared, so entries from earlier labels have to go before counting.
  Log::ClearRecent();
  Text& t = Label("A GREAT BIG LONG NAME", {0, 0, 200, Lines(1, 48)}, 48, 48, false);
  auto logged = [] {
    size_t n = 0;
    // Each hit moves the search on by one character, so the same entry isn't found again.
    for (size_t at = 0; (at = Log::Recent().find("needs room", at)) != std::string::npos; ++at) ++n;
    return n;
  };
  for (int i = 0; i < 3; ++i) {
    t.fit();
    Frame();
  }
  // The new width makes the label fit itself again. The next line confirms it is still cut, so the
  // count of 1 shows that the repeated cut of the same text was not logged.
  t.rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 210);
  ASSERT_TRUE(t.fit().ellipsised);
  EXPECT_EQ(logged(), 1u);
  t.text = "ANOTHER GREAT BIG LONG NAME";
  EXPECT_TRUE(t.fit().ellipsised);
  EXPECT_EQ(logged(), 2u);
}

// A label is laid out from no more text than its box could ever show, so a huge text from outside
// costs a screenful (bench/text_bench times it); what was left out still ends in an ellipsis.
TEST_F(TextFitTest, AHugeTextIsCutBeforeItIsLaidOut) {
  std::string huge;
  while (huge.size() < 4 * 1024 * 1024) huge += "abc déf ";  // a two-byte letter in every word
  // The height allows four lines at the floor size, and they all get used even though wrap is off.
  Text& t = Label(huge, {0, 0, 900, Lines(4, 36)}, 48, 36, false);
  const TextFit& fit = t.fit();
  EXPECT_TRUE(fit.ellipsised);
  EXPECT_TRUE(fit.inside);
  EXPECT_EQ(fit.lines, 4u);
  EXPECT_EQ(LastLine(t).substr(LastLine(t).size() - 3), "\xE2\x80\xA6");
  size_t shown = 0;
  for (const TextLine& line : t.layout().lines)
    for (const TextPiece& p : line.pieces) shown += p.text.size();
  // This counts bytes: four lines of 900 units hold a few hundred, against more than 4 million in
  // the text.
  EXPECT_LT(shown, 1000u);
  // Seven characters but eight bytes, as the accented letter takes two.
  EXPECT_EQ(t.layout().lines[0].pieces[0].text.substr(0, 8), "abc déf");

  // A text that fits is never clipped, however many tags it carries.
  Text& tagged = Label("<b>Ann</b>", {0, 0, 900, Lines(1, 48)}, 48, 36, false);
  EXPECT_FALSE(tagged.fit().ellipsised);
}

}  // namespace
