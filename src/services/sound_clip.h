// SoundClip: one sound effect as the scene sets it up.
#pragma once

#include <memory>

#include "services/sound_enum.h"

class AudioClip;

struct SoundClip {
  float Volume = 1;
  std::shared_ptr<AudioClip> Clip;
  SoundEnum Sound = SoundEnum::button;
};
