// HapticsService: the platform's vibration presets.
//
// Desktop stand-in: a phone build would vibrate; here each request is one log line
// ("Haptics: light impact"), which is also how tests see it. No state, main thread only.
#pragma once

enum class HapticPreset { LightImpact, SoftImpact, Success };

class HapticsService {
 public:
  static void Play(HapticPreset preset);
  static const char* Name(HapticPreset preset);
};
