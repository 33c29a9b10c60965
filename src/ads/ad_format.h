// AdFormat: the ad formats of the library; also the index into an ad system's counters.
#pragma once

#include <cstdint>

namespace Orvalis {

enum class AdFormat : int32_t {
  BANNER = 0,
  INTERSTITIAL = 1,
  REWARDED = 2,
  REWARDED_INTERSTITIAL = 3,
  APP_OPEN_AD = 4,
};

inline constexpr int kAdFormatCount = 5;

inline constexpr AdFormat kAllAdFormats[kAdFormatCount] = {
    AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL,
    AdFormat::APP_OPEN_AD};

inline constexpr const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::BANNER: return "BANNER";
    case AdFormat::INTERSTITIAL: return "INTERSTITIAL";
    case AdFormat::REWARDED: return "REWARDED";
    case AdFormat::REWARDED_INTERSTITIAL: return "REWARDED_INTERSTITIAL";
    case AdFormat::APP_OPEN_AD: return "APP_OPEN_AD";
  }
  return "UNKNOWN";
}

}  // namespace Orvalis
