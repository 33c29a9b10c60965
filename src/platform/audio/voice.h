// Voice: one sound playing in a backend, as an AudioSource asks for it and as tests read it back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class AudioClip;

// Unique across backends for the whole run, so an id from a backend that was shut down never
// names a voice of the next one. 0 is never a voice.
using VoiceId = uint32_t;

struct VoiceParams {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  // 0..2, after the source's mute and one-shot scale
  float pitch = 1;   // playback speed factor, 0.25..4; changes the length, as a tape would
  bool loop = false;
  bool oneShot = false;
  std::string source;  // name of the object that plays it, for logs and tests
};

struct VoiceState {
  std::string clip;
  std::string source;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
  double time = 0;  // seconds into the clip
};
