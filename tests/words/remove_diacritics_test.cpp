/*
 * Checks that accents are stripped without changing how many characters a word has, and that
 * letters or bytes that cannot be stripped come back as they were.
 */
#include "words/remove_diacritics.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/utf8.h"

namespace {

struct Case {
  const char* in;
  const char* out;
};

TEST(RemoveDiacritics, DropsAccentsAndKeepsOneCharacterPerLetter) {
  const Case cases[] = {
      {"ÉTÉ", "ETE"},   {"AÇAÍ", "ACAI"},           {"ÑU", "NU"},
      {"CAFÉ", "CAFE"}, {"ICE CREAM", "ICE CREAM"}, {"ARCO-ÍRIS", "ARCO-IRIS"},
      {"MAÇÃ", "MACA"}, {"PINGÜINO", "PINGUINO"},   {"ÊTRE", "ETRE"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::string out = RemoveDiacritics::Remove(c.in);
    EXPECT_EQ(out, c.out) << c.in;
    // Counted in characters, not bytes: "ÉTÉ" shrinks from five bytes to three but keeps three
    // characters, so an index means the same letter in both strings.
    EXPECT_EQ(Utf8::Split(out).size(), Utf8::Split(c.in).size()) << c.in;
  }
}

TEST(RemoveDiacritics, LettersWithoutDecompositionStay) {
  EXPECT_EQ(RemoveDiacritics::Remove("STRAßE"), "STRAßE");
  EXPECT_EQ(RemoveDiacritics::Remove("ÆØ"), "ÆØ");
  EXPECT_EQ(RemoveDiacritics::RemoveFrom(U'Ø'), U'Ø');
  EXPECT_EQ(RemoveDiacritics::RemoveFrom(U'Ñ'), U'N');
}

TEST(RemoveDiacritics, DecomposedInputAndBrokenBytes) {
  // E followed by a combining acute accent: the mark goes, the letter stays.
  EXPECT_EQ(RemoveDiacritics::Remove("E\xCC\x81T\xC3\x89"), "ETE");
  EXPECT_EQ(Utf8::Composed("E\xCC\x81"), "É");
  // 0xFF never occurs in valid UTF-8, so it cannot be decoded as a letter.
  const std::string broken = "CA\xFF";
  EXPECT_EQ(RemoveDiacritics::Remove(broken), broken);
  EXPECT_EQ(Utf8::Split(broken).size(), 3u);  // one slot per damaged byte, not a shift
}

}  // namespace
