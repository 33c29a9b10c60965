// The small enumerations of the ads library: network, ad phase, region, banner wish.
#pragma once

#include <cstdint>

namespace Orvalis {

enum class AdNetwork : int32_t { ADMOB = 0, LEVELPLAY = 1 };

// NO_ADS holds banners, interstitials and app-open ads back; the other two pick the unit tier.
enum class AdPhase : int32_t { NO_ADS = 0, HIGH_CPM = 1, NORMAL_CPM = 2 };

enum class Region : int32_t { REST_OF_WORLD = 0, RUSSIA = 1 };

enum class BannerType : int32_t { NONE = 0, NORMAL = 1, COLLAPSIBLE = 2 };


inline constexpr const char* AdNetworkName(AdNetwork n) {
  return n == AdNetwork::LEVELPLAY ? "LEVELPLAY" : "ADMOB";
}
inline constexpr const char* AdPhaseName(AdPhase p) {
  switch (p) {
    case AdPhase::NO_ADS: return "NO_ADS";
    case AdPhase::HIGH_CPM: return "HIGH_CPM";
    case AdPhase::NORMAL_CPM: return "NORMAL_CPM";
  }
  return "UNKNOWN";
}
inline constexpr const char* RegionName(Region r) {
  return r == Region::RUSSIA ? "RUSSIA" : "REST_OF_WORLD";
}

}  // namespace Orvalis
