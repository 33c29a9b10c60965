/*
 * Checks that the in-place shuffle leaves short lists alone, swaps pairs evenly, loses no element
 * and repeats itself for an equal seed.
 */
#include "match/ilist_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace {

TEST(ShuffleTest, ShortListsStayAsTheyAreAndDrawNothing) {
  for (std::vector<std::string> list : {std::vector<std::string>{}, {"CAT"}}) {
    const auto before = list;
    Random::InitState(9);
    IListExtensions::Shuffle(list);
    EXPECT_EQ(list, before);
    // If Shuffle had drawn a number, this would be the second of the sequence and differ from the
    // first one drawn after reseeding.
    const uint32_t next = Random::NextU32();
    Random::InitState(9);
    EXPECT_EQ(next, Random::NextU32()) << "no random number was drawn";
  }
}

TEST(ShuffleTest, TwoElementsSwapHalfTheTime) {
  Random::InitState(3);
  int swapped = 0;
  const int trials = 4000;
  for (int i = 0; i < trials; ++i) {
    std::vector<int> pair{1, 2};
    IListExtensions::Shuffle(pair);
    swapped += pair[0] == 2 ? 1 : 0;
  }
  // The standard deviation is sqrt(0.25 / 4000), about 0.008, so 0.04 allows five of them.
  EXPECT_NEAR(swapped / double(trials), 0.5, 0.04);
}

TEST(ShuffleTest, KeepsEveryElementAndFollowsTheSeed) {
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
  Random::InitState(5);
  IListExtensions::Shuffle(a);
  Random::InitState(5);
  IListExtensions::Shuffle(b);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
