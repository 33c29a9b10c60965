// AdLogContext: what a log line of the ads library is about. A line about one format carries the
// context of the same name; a line about a system as a whole carries GENERAL.
#pragma once

#include <cstdint>

#include "ads/ad_format.h"

namespace Orvalis {

enum class AdLogContext : int32_t {
  GENERAL = 0,
  BANNER = 1,
  INTERSTITIAL = 2,
  REWARDED = 3,
  REWARDED_INTERSTITIAL = 4,
  APP_OPEN_AD = 5,
};

inline constexpr AdLogContext LogContextOf(AdFormat format) {
  return static_cast<AdLogContext>(static_cast<int32_t>(format) + 1);
}

}  // namespace Orvalis
