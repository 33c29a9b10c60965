/*
 * Runs WordText over UTF-8 literals, checking upper-casing in Latin, Greek and Cyrillic script,
 * character counts, and how malformed bytes are detected and replaced.
 */
#include "drawing/word_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WordTextTest, UpperCaseOfTheGamesLanguages) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Giraffe", "GIRAFFE"},
      {"ice cream", "ICE CREAM"},
      {"crème brûlée", "CRÈME BRÛLÉE"},
      {"açaí, niño, ŒUF, œuf", "AÇAÍ, NIÑO, ŒUF, ŒUF"},
      {"ÿ ı ſ", "Ÿ I S"},
      {"straße", "STRAßE"},  // no single upper-case form
      {"ёж λύκος", "ЁЖ ΛΎΚΟΣ"},
      {"x\xff\xc3y", "X\xff\xc3Y"},  // stray bytes kept
  };
  for (const Case& c : cases) EXPECT_EQ(WordText::Upper(c.in), c.out) << c.in;
}

TEST(WordTextTest, LengthCountsCharactersAndValidUtf8ReplacesStrayBytes) {
  EXPECT_EQ(WordText::Length("crème brûlée"), 12u);
  // The literal is split because "\xffb" would read the b as another hex digit.
  EXPECT_EQ(WordText::Length("a\xff"
                             "b"),
            3u);
  EXPECT_FALSE(WordText::IsValidUtf8("\xc0\xaf"));      // overlong '/'
  EXPECT_FALSE(WordText::IsValidUtf8("\xed\xa0\x80"));  // surrogate
  EXPECT_TRUE(WordText::IsValidUtf8("é🙂"));
  // The stray byte turns into U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(WordText::ValidUtf8("a\xff"
                                "b"),
            "a\xef\xbf\xbd"
            "b");
}

}  // namespace
