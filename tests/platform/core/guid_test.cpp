/*
 * Draws 1000 ids from one seed and checks their text and that no two are equal, then reseeds to
 * get the first one again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/guid.h"
#include "platform/core/random.h"

TEST(GuidTest, LowerCaseVersionFourTextThatFollowsTheSeed) {
  Random::InitState(3);
  const std::string first = Guid::NewGuid();
  std::set<std::string> seen{first};
  for (int i = 0; i < 999; ++i) {
    const std::string g = Guid::NewGuid();
    ASSERT_EQ(g.size(), 36u);
    for (size_t k = 0; k < g.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23) {
        ASSERT_EQ(g[k], '-') << g;
      } else {
        ASSERT_TRUE((g[k] >= '0' && g[k] <= '9') || (g[k] >= 'a' && g[k] <= 'f')) << g;
      }
    }
    // Index 14 follows the dash at 13 and holds the version; index 19 follows the dash at 18 and
    // holds the variant.
    EXPECT_EQ(g[14], '4') << g;
    EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 1000u);
  Random::InitState(3);
  EXPECT_EQ(Guid::NewGuid(), first);
}
