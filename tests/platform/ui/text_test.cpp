/*
 * Checks the layout a Text makes from its string: where lines break, how styles split them into
 * pieces, where they sit in the box and which link lies under a point. Label() puts a text on the
 * fixture's canvas with default settings. Tests then change fields and read the layout again, so
 * it has to follow those changes. Automatic height is the exception and is read after a frame.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include "platform/render/font.h"
#include "ui_fixture.h"

namespace {

class TextTest : public ::testing::Test, public UiFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(Font::Default().loaded()); }
  Text& Label(const std::string& s, Rect r) {
    Text& t = Box("label", nullptr, r).gameObject().AddComponent<Text>();
    t.text = s;
    return t;
  }
  // Ends every line with "|", the last one too, so an extra or empty line shows up in the
  // comparison.
  std::string Shown(Text& t) {
    std::string out;
    for (const TextLine& line : t.layout().lines) {
      for (const TextPiece& p : line.pieces) out += p.text;
      out += "|";
    }
    return out;
  }
};

TEST_F(TextTest, WrapsAtSpacesWithinTheWidth) {
  Text& t = Label("The quick brown fox jumps over the lazy dog", {0, 0, 400, 400});
  const TextLayout& l = t.layout();
  ASSERT_GT(l.lines.size(), 1u);
  for (const TextLine& line : l.lines) {
    EXPECT_LE(line.width, 400.0f);
    ASSERT_FALSE(line.pieces.empty());
    // The space at a break belongs to neither line. The check for pieces comes first because
    // front() and back() need one.
    EXPECT_NE(line.pieces.front().text.front(), ' ');
    EXPECT_NE(line.pieces.back().text.back(), ' ');
  }
  // Joining the lines with one space gives the sentence back: nothing lost, nothing doubled.
  std::string joined;
  // The first piece is the whole line here, since the text has no styles or emoji to split it.
  for (const TextLine& line : l.lines) joined += (joined.empty() ? "" : " ") + line.pieces[0].text;
  EXPECT_EQ(joined, t.text);

  // Turning off wrap alone would not do, as fitting to the box may wrap a one-line label.
  t.wrap = false;
  t.fitToBox = false;  // left to itself, a one-line label stays one line
  EXPECT_EQ(t.layout().lines.size(), 1u);
}

// A label that does not fit itself to its box (a masked field) breaks a long word instead.
TEST_F(TextTest, AWordLongerThanTheLineBreaksBetweenCharacters) {
  Text& t = Label("Supercalifragilistic", {0, 0, 150, 100});
  t.fitToBox = false;
  const TextLayout& l = t.layout();
  ASSERT_GT(l.lines.size(), 1u);
  for (const TextLine& line : l.lines) EXPECT_LE(line.width, 150.0f);
  std::string all;
  // Joined without spaces, because a break inside a word drops no character.
  for (const TextLine& line : l.lines) all += line.pieces[0].text;
  EXPECT_EQ(all, t.text);
}

TEST_F(TextTest, BreaksAndStylesKeepTheirPlaceInLines) {
  Text& t = Label("<b>Round</b> 2<br><color=red>Go!</color>", {0, 0, 900, 300});
  EXPECT_EQ(Shown(t), "Round 2|Go!|");
  const TextLayout& l = t.layout();
  EXPECT_TRUE(l.lines[0].pieces[0].bold);
  // The change of style splits "Round 2" into a bold "Round" and a plain " 2", though both stay on
  // one line.
  EXPECT_FALSE(l.lines[0].pieces[1].bold);
  ASSERT_TRUE(l.lines[1].pieces[0].color);
  EXPECT_EQ(l.lines[1].pieces[0].color->R8(), 255);
}

TEST_F(TextTest, PlainModeShowsWhatWasTyped) {
  Text& t = Label("<color=red>Bob</color>", {0, 0, 900, 100});
  t.richText = false;
  EXPECT_EQ(Shown(t), "<color=red>Bob</color>|");
  EXPECT_FALSE(t.layout().lines[0].pieces[0].color);
}

TEST_F(TextTest, ARightToLeftNameIsDrawnInItsReadingOrder) {
  Text& t = Label("שרה 2", {0, 0, 900, 100});  // "Sarah 2" in Hebrew, as typed
  t.richText = false;
  // Pieces hold text in drawing order from left to right. The name comes first in reading and so
  // ends up on the right with its letters reversed, and the 2 that follows it lands on the left.
  EXPECT_EQ(Shown(t), "2 הרש|");
  Text& latin = Label("Ann (2)", {0, 0, 900, 100});
  EXPECT_EQ(Shown(latin), "Ann (2)|");
}

TEST_F(TextTest, AutoHeightFollowsTheWrappedLines) {
  // The box starts at a height of 10, too low for even one line, so the height checked below must
  // come from the text.
  Text& t = Label("one two three four five six seven eight nine ten", {0, 0, 300, 10});
  t.autoHeight = true;
  Frame();
  const TextLayout& l = t.layout();
  ASSERT_GT(l.lines.size(), 2u);
  EXPECT_NEAR(t.rectTransform().rect().h, l.height(), 0.01f);
  EXPECT_NEAR(l.height(),
              l.lineHeight * static_cast<float>(l.lines.size() - 1) + l.ascent + l.descent, 0.01f);
  t.text = "one";
  Frame();
  // With one line left the box has to shrink again, to ascent plus descent with no line height
  // added. Those two depend on the font size, which hasn't changed.
  EXPECT_NEAR(t.rectTransform().rect().h, l.ascent + l.descent, 0.01f);
}

TEST_F(TextTest, LinkAtFindsTheLinkUnderAPoint) {
  Text& t = Label("Please accept our <link=privacy><color=blue>Usage Data Policy.</color></link>",
                  {100, 500, 600, 400});
  t.fontSize = 48;
  const TextLayout& l = t.layout();
  // One link counts once in the table, even if its words wrap onto a second line.
  ASSERT_EQ(l.links.size(), 1u);
  // Find the linked piece and aim at its middle, on its line's baseline band.
  const RectTransform& rt = t.rectTransform();
  for (size_t i = 0; i < l.lines.size(); ++i)
    for (const TextPiece& p : l.lines[i].pieces) {
      // The origin is the left end of the line on its baseline, in the text's own space. p.x is
      // measured from there, so half the width and half the ascent more give a point in the middle
      // of the letters.
      const Vec2 origin = t.LineOrigin(i, rt.rect());
      const Vec2 local{origin.x + p.x + p.width / 2, origin.y + l.ascent / 2};
      const Vec2 canvas = rt.LocalToCanvas().Apply(local);
      // Pieces outside the link are probed as well and must give an empty string.
      EXPECT_EQ(t.LinkAt(canvas), p.link >= 0 ? "privacy" : "") << p.text;
    }
  EXPECT_EQ(t.LinkAt({50, 50}), "");
  t.richText = false;
  // In plain mode the tags are just text, so there is no link to find anywhere.
  EXPECT_EQ(t.LinkAt(rt.canvasCenter()), "");
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRect) {
  Text& t = Label("Hi", {0, 0, 600, 400});
  const Rect r = t.rectTransform().rect();
  const float w = t.layout().lines[0].width;
  struct Case {
    Text::Align h;
    Text::VerticalAlign v;
    float x, top;  // left end of the line and top of the text, own space
  };
  // The block's height and the line's width are measured once, as alignment moves the text without
  // changing its size.
  const float block = t.layout().height();
  const Case cases[] = {
      {Text::Align::Left, Text::VerticalAlign::Top, r.x, r.y + r.h},
      {Text::Align::Center, Text::VerticalAlign::Middle, r.x + (r.w - w) / 2,
       r.y + (r.h + block) / 2},
      {Text::Align::Right, Text::VerticalAlign::Bottom, r.x + r.w - w, r.y + block},
  };
  for (const Case& c : cases) {
    t.SetAlignment(c.h, c.v);
    const Vec2 o = t.LineOrigin(0, r);
    EXPECT_NEAR(o.x, c.x, 0.01f);
    // The origin lies on the baseline, so adding the ascent gives the top of the text. For Middle,
    // a block of 50 in a box 400 high has its top at 225 and its bottom at 175, leaving 175 on
    // either side.
    EXPECT_NEAR(o.y + t.layout().ascent, c.top, 0.01f);
  }
}

TEST_F(TextTest, EmojiSitBesideLettersAndAreNeverSplit) {
  // Narrow enough to force breaks inside the word; the emoji cluster stays whole.
  Text& t = Label("Hola\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD\xF0\x9F\x98\x80", {0, 0, 90, 400});
  t.fitToBox = false;
  const std::string wave = "\xF0\x9F\x91\x8B", tone = "\xF0\x9F\x8F\xBD";
  ASSERT_GT(t.layout().lines.size(), 1u);
  std::string all;
  for (const TextLine& line : t.layout().lines)
    for (const TextPiece& p : line.pieces) {
      all += p.text;
      if (size_t at = p.text.find(wave); at != std::string::npos) {
        // If a break had split the pair, the piece would end after the hand and this would compare
        // against an empty string.
        EXPECT_EQ(p.text.substr(at + wave.size(), tone.size()), tone);  // the hand keeps its tone
      }
    }
  // Shows that no character was lost, which the check above can't, since it skips pieces without
  // the hand.
  EXPECT_EQ(all, t.text);
  // The emoji gets a run of its own between the two letters. The literal is written in two parts
  // because a B straight after \x80 would be read as another hex digit.
  const auto runs = Font::Default().LayoutLine(
      "A\xF0\x9F\x98\x80"
      "B",
      48);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(runs[1].span.emoji);
}

}  // namespace
