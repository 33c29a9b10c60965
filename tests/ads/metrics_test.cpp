#include "ads/metrics.h"

#include <gtest/gtest.h>

namespace {
using Orvalis::Metrics;
using M = Metrics::AdMetric;

TEST(Metrics, CountsEachOutcomeAndNeverHasFewerRequestsThanResults) {
  Metrics m;
  EXPECT_EQ(m.GetValue(M::REQUEST), 0);
  m.AddMetric(M::REQUEST);
  m.AddMetric(M::FILL);
  EXPECT_EQ(m.GetValue(M::REQUEST), 1);
  EXPECT_EQ(m.GetValue(M::FILL), 1);

  // Fills and no-fills the SDK announced on its own raise the request count with them.
  m.AddMetric(M::FILL);
  m.AddMetric(M::NOFILL);
  EXPECT_EQ(m.GetValue(M::REQUEST), 3);
  EXPECT_EQ(m.GetValue(M::FILL), 2);
  EXPECT_EQ(m.GetValue(M::NOFILL), 1);

  // Requests still waiting for a result may run ahead of the results.
  m.AddMetric(M::REQUEST);
  m.AddMetric(M::REQUEST);
  EXPECT_EQ(m.GetValue(M::REQUEST), 5);
  m.BalanceRequests();
  EXPECT_EQ(m.GetValue(M::REQUEST), 5);
}
}  // namespace
