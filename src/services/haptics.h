// Haptics: what every vibration site calls. Vibrates only when the stored "Haptic" switch
// (default 1) is exactly 1.
#pragma once

#include "platform/sdk/haptics_service.h"

class Haptics {
 public:
  static constexpr const char* kHapticKey = "Haptic";

  static void Play(HapticPreset preset);
};
