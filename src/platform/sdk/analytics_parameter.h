// AnalyticsParameter: one named value of an analytics event.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};
