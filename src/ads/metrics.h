// Metrics: the outcome counters of one ad format's requests.
//
// The request count is never below the number of results: a fill that the SDK announced on its
// own (with no request counted) raises it to fills + no-fills.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Orvalis {

class Metrics {
 public:
  enum class AdMetric : int32_t { REQUEST = 0, FILL = 1, NOFILL = 2 };

  std::array<int32_t, 3> m_values{};

  void AddMetric(AdMetric metric);
  void BalanceRequests();
  int GetValue(AdMetric metric) const { return m_values[static_cast<size_t>(metric)]; }
};

}  // namespace Orvalis
