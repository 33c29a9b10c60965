/*
 * Checks which handlers run when the listener list changes in the middle of a Raise, what a
 * subscription reports once its event is gone, and which numbers Random gives for a range and a
 * seed.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/random.h"

TEST(EventTest, ChangesDuringRaiseTakeEffectSafely) {
  Event<int> e;
  std::vector<int> calls;
  Subscription second;
  Subscription added;
  Subscription first = e.Subscribe([&](int v) {
    calls.push_back(v);
    second.Unsubscribe();  // removed before its turn: not called
    if (!added.active()) added = e.Subscribe([&](int w) { calls.push_back(100 + w); });
  });
  second = e.Subscribe([&](int v) { calls.push_back(-v); });
  EXPECT_TRUE(e.HasListeners());
  e.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  // The first raise removed second and put added in its place, so 2 gives 2 from first and then
  // 100 + 2 = 102.
  e.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 102}));
  first.Unsubscribe();
  added = Subscription();
  EXPECT_FALSE(e.HasListeners());
}

TEST(EventTest, SubscriptionOutlivingItsEventIsHarmless) {
  Subscription s;
  {
    Event<> e;
    s = e.Subscribe([] {});
  }
  EXPECT_FALSE(s.active());
}

TEST(RandomTest, RangesAndDeterminism) {
  Random::InitState(7);
  std::map<int, int> seen;
  for (int i = 0; i < 10000; ++i) ++seen[Random::Range(3, 6)];
  // An integer range leaves out its upper end: 3, 4 and 5 come up, 6 does not.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.begin()->first, 3);
  EXPECT_EQ(seen.rbegin()->first, 5);
  EXPECT_EQ(Random::Range(4, 4), 4);
  // A reversed range gives its first argument, as the empty one above does.
  EXPECT_EQ(Random::Range(4, 2), 4);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(3.0f, 5.0f);
    EXPECT_GE(f, 3.0f);
    EXPECT_LE(f, 5.0f);
  }
  Random::InitState(99);
  int a = Random::Range(0, 1000000);
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}
