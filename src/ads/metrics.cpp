/*
 * Rebalances after each count: with requests at 0, a first FILL makes results 1 and lifts requests
 * to 1.
 */
#include "ads/metrics.h"

namespace Orvalis {

void Metrics::AddMetric(AdMetric metric) {
  ++m_values[static_cast<size_t>(metric)];
  BalanceRequests();
}

void Metrics::BalanceRequests() {
  const int32_t results = GetValue(AdMetric::FILL) + GetValue(AdMetric::NOFILL);
  if (GetValue(AdMetric::REQUEST) < results) m_values[static_cast<size_t>(AdMetric::REQUEST)] = results;
}

}  // namespace Orvalis
