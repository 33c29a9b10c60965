// The --ads option: the simulated ad network's settings as key=value pairs, comma separated
// ("fill=1,latency=0.5"). Keys not named keep their defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/simulated_ad_settings.h"

namespace AdsOption {
inline constexpr const char* kHelp =
    "fill=0..1, failure=0..1, latency=S, init=S (<0: never), length=S (>0), autoclose=0|1";

// Fills `out` from `text`, or returns a one-line error naming the bad pair.
std::optional<std::string> Parse(std::string_view text, SimulatedAdSettings& out);
}  // namespace AdsOption
