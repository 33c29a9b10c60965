/*
 * Turns a vibration request into one log line built from the preset's name.
 */
#include "platform/sdk/haptics_service.h"

#include <string>

#include "platform/core/log.h"

void HapticsService::Play(HapticPreset preset) {
  Log::Info(std::string("Haptics: ") + Name(preset));
}

const char* HapticsService::Name(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::LightImpact: return "light impact";
    case HapticPreset::SoftImpact: return "soft impact";
    case HapticPreset::Success: return "success";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "?";
}
