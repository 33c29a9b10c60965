#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Utf8Test, UpperCaseOfTheGamesLanguages) {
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
      {"straße", "STRAẞE"},  // the capital sharp s, as the match upper-cases it
      {"ёж λύκος", "ЁЖ ΛΎΚΟΣ"},
      {"x\xff\xc3y", "X\xff\xc3Y"},  // stray bytes kept
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8::Upper(c.in), c.out) << c.in;
  EXPECT_EQ(Utf8::Lower("ÁRBOL ΣΟΦΊΑ"), "árbol σοφία");
}

TEST(Utf8Test, SplitGivesOneSlotPerBrokenByteAndJoinsBack) {
  EXPECT_EQ(Utf8::Split("ñu\xff"), (std::vector<char32_t>{U'ñ', U'u', Utf8::kReplacement}));
  EXPECT_EQ(Utf8::Join({U'ñ', U'🙂'}), "ñ🙂");
  EXPECT_EQ(Utf8::Encode(0xD800), "\xef\xbf\xbd");  // a surrogate is no character
}

TEST(Utf8Test, LengthCountsCharactersAndValidUtf8ReplacesStrayBytes) {
  EXPECT_EQ(Utf8::Length("crème brûlée"), 12u);
  EXPECT_EQ(Utf8::Length("a\xff"
                         "b"),
            3u);
  EXPECT_FALSE(Utf8::IsValid("\xc0\xaf"));      // overlong '/'
  EXPECT_FALSE(Utf8::IsValid("\xed\xa0\x80"));  // surrogate
  EXPECT_TRUE(Utf8::IsValid("é🙂"));
  EXPECT_EQ(Utf8::Valid("a\xff"
                        "b"),
            "a\xef\xbf\xbd"
            "b");
}

}  // namespace

namespace {

TEST(Utf8Test, PrintableLeavesOutWhatWouldHideOrReorderText) {
  struct Case {
    const char* in;
    size_t max;
    const char* out;
  };
  const Case cases[] = {
      {"Ann\tBo\r\nCy\x7f", SIZE_MAX, "AnnBoCy"},              // C0 controls and DEL
      {"Ann\xc2\x85\xc2\x9b" "Bo", SIZE_MAX, "AnnBo"},         // C1 controls (NEL, CSI)
      {"Ann\xe2\x80\xa8" "Bo\xe2\x80\xa9", SIZE_MAX, "AnnBo"},  // line and paragraph separators
      {"\xe2\x80\xaegnirts\xe2\x81\xa6x\xe2\x81\xa9", SIZE_MAX, "gnirtsx"},  // override, isolate
      {"<b>Ann</b>", SIZE_MAX, "<b>Ann</b>"},                  // tags are letters
      {"שלום עולם", SIZE_MAX, "שלום עולם"},                    // right-to-left letters stay
      {"👩\xe2\x80\x8d💻 ❤\xef\xb8\x8f", SIZE_MAX, "👩\xe2\x80\x8d💻 ❤\xef\xb8\x8f"},  // joiner, selector
      {"An\xff" "n\xc3", SIZE_MAX, "Ann"},                     // bytes that are not UTF-8
      {"ABCDEFGHIJKLMNOPQRST", 16, "ABCDEFGHIJKLMNOP"},
      {"\x01\x02" "ABCDEFGHIJKLMNOPQ", 16, "ABCDEFGHIJKLMNOP"},   // removed ones do not count
      {"ÁÉÍÓÚÑÇÀÈÌÒÙÂÊÎÔÛ", 16, "ÁÉÍÓÚÑÇÀÈÌÒÙÂÊÎÔ"},           // characters, not bytes
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8::Printable(c.in, c.max), c.out) << c.in;
}

}  // namespace
