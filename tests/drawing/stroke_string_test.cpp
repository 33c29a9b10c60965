#include "drawing/stroke_string.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

namespace {

TEST(StrokeStringTest, ReadsTheExampleDrawing) {
  auto strokes = StrokeString::Read("1,5|2#3|4,25@2%7|8@0");
  ASSERT_TRUE(strokes.ok()) << strokes.error();
  ASSERT_EQ(strokes->size(), 2u);
  const StrokeData& a = (*strokes)[0];
  EXPECT_EQ(a.x, (std::vector<float>{1.5f, 3}));
  EXPECT_EQ(a.y, (std::vector<float>{2, 4.25f}));
  EXPECT_EQ(a.color, 2);
  ASSERT_TRUE(a.t.has_value());
  EXPECT_TRUE(a.t->empty());
  const StrokeData& b = (*strokes)[1];
  EXPECT_EQ(b.x, (std::vector<float>{7}));
  EXPECT_EQ(b.y, (std::vector<float>{8}));
  EXPECT_EQ(b.color, 0);
}

TEST(StrokeStringTest, AcceptedForms) {
  struct Case {
    const char* text;
    float x, y;
    int color;
  };
  const Case cases[] = {
      {"-1,5|+2@-1", -1.5f, 2, -1},
      {",5|5,@+3", 0.5f, 5, 3},      // digits on one side of the comma are enough
      {"1|2|junk@3@junk", 1, 2, 3},  // pieces after a second '|' or '@' are ignored
      {"0007|0,125@12", 7, 0.125f, 12},
  };
  for (const Case& c : cases) {
    auto strokes = StrokeString::Read(c.text);
    ASSERT_TRUE(strokes.ok()) << c.text << ": " << strokes.error();
    ASSERT_EQ(strokes->size(), 1u) << c.text;
    EXPECT_EQ((*strokes)[0].x, std::vector<float>{c.x}) << c.text;
    EXPECT_EQ((*strokes)[0].y, std::vector<float>{c.y}) << c.text;
    EXPECT_EQ((*strokes)[0].color, c.color) << c.text;
  }
}

TEST(StrokeStringTest, EveryMalformedFormFails) {
  const std::string cases[] = {
      "",            // an empty stroke
      "%",           // two empty strokes
      "1|2@0%",      // an empty last stroke
      "%1|2@0",      // an empty first stroke
      "1|2",         // no '@' and colour
      "1|2@",        // empty colour
      "1|2@@3",      // empty colour before a second '@'
      "@0",          // empty point list
      "1|2#@0",      // empty last point
      "#1|2@0",      // empty first point
      "1|2##3|4@0",  // empty point in the middle
      "1@0",         // point without '|' and y
      "|2@0",        // empty x
      "1|@0",        // empty y
      "1.5|2@0",     // decimal point instead of comma
      "1,5,5|2@0",   // two commas
      "1 000|2@0",   // digit grouping
      " 1|2@0",      // white space
      "1|2@ 0",
      "1|2@1,5",          // colour not a whole number
      "1|2@99999999999",  // colour past 32 bits
      "1e3|2@0",          // exponent
      "inf|2@0",
      "nan|2@0",
      "0x1|2@0",
      ",|2@0",  // no digits
      "-|2@0",
      "+-1|2@0",
      "1|2@+-1",
      "1|2@--1",
      "1|x@0",
      "1|2@0%3|4",                    // second stroke without colour
      std::string(50, '9') + "|2@0",  // 1e50 has no float form
  };
  for (const std::string& text : cases) {
    auto strokes = StrokeString::Read(text);
    EXPECT_FALSE(strokes.ok()) << '"' << text << '"';
  }
}

TEST(StrokeStringTest, MessagesNameTheSourceStrokePointAndOffset) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"1|2@0%3|4#5|x@1", "cat-3: stroke 1, point 1 (offset 12): bad y \"x\""},
      {"1|2@0%3|4@z", "cat-3: stroke 1 (offset 10): the colour is not a whole number \"z\""},
      {"1|2@0%%", "cat-3: stroke 1 (offset 6): the stroke is empty"},
      {"1|2#3@0", "cat-3: stroke 0, point 1 (offset 4): the point has no '|' and y \"3\""},
  };
  for (const Case& c : cases) {
    auto strokes = StrokeString::Read(c.text, "cat-3");
    ASSERT_FALSE(strokes.ok()) << c.text;
    EXPECT_EQ(strokes.error(), c.message);
  }
}

TEST(StrokeStringTest, WriteThenReadGivesTheSameStrokes) {
  std::vector<StrokeData> strokes(2);
  strokes[0].x = {1.5f, -3, 0.1f, 250.125f};
  strokes[0].y = {2, 4.25f, 1e-6f, 3.4e38f};
  strokes[0].color = 5;
  strokes[1].x = {7};
  strokes[1].y = {8};
  strokes[1].color = -2;
  const std::string text = StrokeString::Write(strokes);
  EXPECT_EQ(text.find('.'), std::string::npos) << text;
  auto back = StrokeString::Read(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(*back, strokes);
}

// A comma-decimal C++ locale, available on every machine.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Reads and writes numbers with a decimal comma and rejects a decimal point, under the locale in
// force (thousands matter: a stream under a grouping locale would write "1.234,5").
::testing::AssertionResult LocaleFree() {
  auto strokes = StrokeString::Read("1234,5|2#3|4,25@2");
  if (!strokes.ok() || (*strokes)[0].x != std::vector<float>{1234.5f, 3}) {
    return ::testing::AssertionFailure() << "read: " << strokes.error();
  }
  std::vector<StrokeData> one(1);
  one[0].x = {1234.5f};
  one[0].y = {40.25f};
  const std::string written = StrokeString::Write(one);
  if (written != "1234,5|40,25@0") return ::testing::AssertionFailure() << "wrote " << written;
  if (StrokeString::Read("1.5|2@0").ok()) return ::testing::AssertionFailure() << "took '.'";
  return ::testing::AssertionSuccess();
}

TEST(StrokeStringTest, IgnoresACommaDecimalCppLocale) {
  const std::locale before = std::locale::global(std::locale(std::locale(), new CommaDecimal));
  const ::testing::AssertionResult result = LocaleFree();
  std::locale::global(before);
  EXPECT_TRUE(result);
}

TEST(StrokeStringTest, IgnoresACommaDecimalCLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const char* found = nullptr;
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "de_DE"}) {
    if ((found = std::setlocale(LC_NUMERIC, name)) != nullptr) break;
  }
  if (found == nullptr) GTEST_SKIP() << "no comma-decimal C locale installed on this machine";
  const ::testing::AssertionResult result = LocaleFree();
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_TRUE(result) << found;
}

}  // namespace
