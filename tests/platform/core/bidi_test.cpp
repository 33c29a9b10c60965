#include "platform/core/bidi.h"

#include <gtest/gtest.h>

namespace {

TEST(BidiTest, RightToLeftLettersAreShownInReadingOrder) {
  struct Case {
    const char* logical;
    const char* visual;
  };
  const Case cases[] = {
      {"Ann", "Ann"},                            // nothing to reorder
      {"שלום", "םולש"},                          // Hebrew: drawn right to left
      {"דני 2", "2 ינד"},                        // a number keeps its place after the name
      {"Ann (דני)", "Ann (ינד)"},                // a left-to-right line keeps its order
      {"(דני)", "(ינד)"},                        // brackets mirrored in a right-to-left line
  };
  for (const Case& c : cases) EXPECT_EQ(Bidi::Visual(c.logical), c.visual) << c.logical;
  EXPECT_FALSE(Bidi::HasRightToLeft("Élodie 🙂"));
  EXPECT_TRUE(Bidi::HasRightToLeft("سارة"));
  EXPECT_FALSE(Bidi::Visual("سارة").empty());
}

}  // namespace
