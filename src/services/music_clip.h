// MusicClip: a music track and the volume it plays at.
#pragma once

#include <memory>

class AudioClip;

struct MusicClip {
  float Volume = 1;
  std::shared_ptr<AudioClip> Clip;
};
