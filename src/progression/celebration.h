// Celebration: what plays when the player wins a match, an emoji picture with a particle effect.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/particle_system.h"

class Celebration {
 public:
  // 0 or more: coins; negative: unlocked by watching a rewarded ad.
  int32_t _price = -1;
  int32_t _id = 0;
  // One emoji, or a PNG path below data/.
  std::string _celebration;
  // The effect's look; applied to a ParticleSystem when the celebration plays.
  ParticleSystem::Preset _particleSystem = ParticleSystem::Preset::Confetti;
  // Replace the preset's colours when not empty.
  std::vector<Color> _colors;

  bool operator==(const Celebration&) const = default;
};
