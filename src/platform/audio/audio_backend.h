// AudioBackend: where voices go. Two implementations, picked by Audio::Init:
//   SdlMixerBackend   sound through SDL_mixer's device (sdl_mixer_backend.h)
//   NullAudioBackend  no sound; records what was asked for, for tests and --headless
// Calls with an id the backend doesn't know (finished, or from an earlier backend) do nothing.
#pragma once

#include <optional>

#include "platform/audio/voice.h"

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual const char* name() const = 0;
  // 0 when nothing can play (no clip).
  virtual VoiceId Play(const VoiceParams& params) = 0;
  virtual void Stop(VoiceId id) = 0;
  virtual void SetPaused(VoiceId id, bool paused) = 0;
  virtual void SetVolume(VoiceId id, float volume) = 0;
  virtual void SetPitch(VoiceId id, float pitch) = 0;
  virtual void SetLoop(VoiceId id, bool loop) = 0;
  virtual void Seek(VoiceId id, double seconds) = 0;
  // nullopt once the voice has ended; a paused voice is still there.
  virtual std::optional<VoiceState> State(VoiceId id) = 0;
};
