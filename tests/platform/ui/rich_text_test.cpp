/*
 * Checks how markup turns into a list of styled runs and a table of link targets, and how Escape()
 * and Plain() make tags show as ordinary text. Runs() flattens the parser's output into the
 * compact Run form and ExpectRuns() compares it field by field, which keeps the cases to one table
 * row each. Text that isn't a valid tag has to come through unchanged. The last test feeds in
 * random strings and checks bounds that must hold for any input.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/random.h"

namespace {

// A run written compactly: text, colour as 0xRRGGBB (-1: none), bold, link (-1: none).
struct Run {
  std::string text;
  // -1 stands for no colour because 0 is a real one, black.
  long color = -1;
  bool bold = false;
  int link = -1;
};
constexpr const char* kBreak = "\n";

std::vector<Run> Runs(const RichParse& p) {
  std::vector<Run> out;
  for (const RichRun& r : p.runs) {
    if (r.lineBreak) {
      // Whatever style the break carries is dropped, so the expected lists write a break as bare
      // text.
      out.push_back({kBreak});
      continue;
    }
    long c = -1;
    // Packs the channels into one number: full red, 255, becomes 0xFF0000.
    if (r.color) c = (r.color->R8() << 16) | (r.color->G8() << 8) | r.color->B8();
    out.push_back({r.text, c, r.bold, r.link});
  }
  return out;
}

void ExpectRuns(const std::vector<Run>& want, const RichParse& got) {
  const auto runs = Runs(got);
  // Stops before the loop would index past the shorter list. It returns from this helper alone, so
  // the caller goes on with its next case.
  ASSERT_EQ(runs.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    EXPECT_EQ(runs[i].text, want[i].text);
    EXPECT_EQ(runs[i].color, want[i].color);
    EXPECT_EQ(runs[i].bold, want[i].bold);
    EXPECT_EQ(runs[i].link, want[i].link);
  }
}

struct ParseCase {
  const char* markup;
  std::vector<Run> runs;
};

// A few results are easy to misread: green is 0x008000 rather than full green, #0F0 doubles each
// digit to 0x00FF00, and a tag left open styles everything to the end. The link number is an index
// into the parse's links, so the first link is 0.
TEST(RichTextTest, TagsBecomeStyledRuns) {
  const ParseCase cases[] = {
      {"plain", {{"plain"}}},
      {"<color=red>Red</color> text", {{"Red", 0xFF0000}, {" text"}}},
      {"<color=#1E90FF>sky</color>", {{"sky", 0x1E90FF}}},
      {"<color=\"blue\">q</color><color='#0F0'>s</color>", {{"q", 0x0000FF}, {"s", 0x00FF00}}},
      {"<COLOR=Yellow>up</COLOR>", {{"up", 0xFFFF00}}},
      {"a<b>bold</b>c", {{"a"}, {"bold", -1, true}, {"c"}}},
      {"<b>x<color=green>y</color></b>", {{"x", -1, true}, {"y", 0x008000, true}}},
      {"one<br>two<br/>three", {{"one"}, {kBreak}, {"two"}, {kBreak}, {"three"}}},
      {"line\nnext", {{"line"}, {kBreak}, {"next"}}},
      {"read <link=terms>the terms</link>.", {{"read "}, {"the terms", -1, false, 0}, {"."}}},
      {"<link=\"https://example.org/p\"><color=blue>Policy</color></link>",
       {{"Policy", 0x0000FF, false, 0}}},
      {"<color=red>open to the end", {{"open to the end", 0xFF0000}}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.markup);
    ExpectRuns(c.runs, RichText::Parse(c.markup));
  }
  EXPECT_EQ(RichText::Parse("<link=\"https://example.org/p\">x</link>").links,
            (std::vector<std::string>{"https://example.org/p"}));
}

// Rejected tags join the text around them, so most rows come out as one run. When an opening tag
// is rejected, its closing tag has nothing to close and is shown too. In "<<b>>" the inner <b> is
// a real tag: the first "<" is plain text and the last ">" is bold.
TEST(RichTextTest, UnknownOrMalformedTagsAreShownAsWritten) {
  const ParseCase cases[] = {
      {"<i>italic</i>", {{"<i>italic</i>"}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>"}}},
      {"<color=#12345>x", {{"<color=#12345>x"}}},
      {"<color=#GGGGGG>x", {{"<color=#GGGGGG>x"}}},
      {"</b>stray</color></link>", {{"</b>stray</color></link>"}}},
      {"2 < 3 and 4 > 1", {{"2 < 3 and 4 > 1"}}},
      {"<b", {{"<b"}}},
      {"<<b>>", {{"<"}, {">", -1, true}}},
      {"<>", {{"<>"}}},
      {"<link>no target</link>", {{"<link>no target</link>"}}},
      {"<noparse><b>as is</b></noparse>", {{"<b>as is</b>"}}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.markup);
    ExpectRuns(c.runs, RichText::Parse(c.markup));
  }
}

TEST(RichTextTest, EscapedAndPlainTextShowTheirTags) {
  // The third name carries its own closing noparse tag, which must not end the escaping early. The
  // empty name must show nothing.
  const char* names[] = {"<color=red>Bob</color>", "<b>", "</noparse><b>x", "a<br>b", "<<>>", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const RichParse escaped = RichText::Parse(RichText::Escape(name));
    std::string shown;
    // Escaping may spread a name over several runs, so only the joined text is compared.
    for (const RichRun& r : escaped.runs) {
      EXPECT_FALSE(r.lineBreak);
      EXPECT_FALSE(r.color);
      EXPECT_FALSE(r.bold);
      shown += r.text;
    }
    EXPECT_EQ(shown, name);
    EXPECT_TRUE(escaped.links.empty());
  }
  // Inside a rich label, an escaped name keeps the label's own styling around it.
  ExpectRuns({{"<b>Bob", 0x0000FF}, {" is drawing"}},
             RichText::Parse("<color=blue>" + RichText::Escape("<b>Bob") + "</color> is drawing"));
  ExpectRuns({{"<color=red>Bob</color>"}}, RichText::Plain("<color=red>Bob</color>"));
}

TEST(RichTextTest, SurvivesRandomMarkup) {
  // A fixed seed gives the same strings on each run, so a failure can be repeated.
  Random::InitState(7);
  // Has the letters to spell b, br, color and link, so real tags can turn up among the noise.
  const std::string alphabet = "<>/=#\"' abcolrinkBRC\n0123456789FG";
  for (int round = 0; round < 2000; ++round) {
    std::string s;
    const int n = Random::Range(0, 40);
    for (int i = 0; i < n; ++i)
      s += alphabet[static_cast<size_t>(Random::Range(0, static_cast<int>(alphabet.size())))];
    const RichParse p = RichText::Parse(s);
    for (const RichRun& r : p.runs) {
      if (r.link >= 0) {
        EXPECT_LT(r.link, static_cast<int>(p.links.size()));
      }
    }
    // Nothing is invented: what shows is never longer than the markup.
    std::string kept;
    for (const RichRun& r : p.runs) kept += r.lineBreak ? "\n" : r.text;
    // A break counts as one character, which is what a newline takes in the markup and less than
    // "<br>" takes.
    EXPECT_LE(kept.size(), s.size());
  }
}

}  // namespace
