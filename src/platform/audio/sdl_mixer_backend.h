// SdlMixerBackend: sound through the SDL_mixer device.
//
// Implements every AudioBackend call. SDL_mixer only opens the device (44.1 kHz asked, any rate
// accepted; 16-bit stereo fixed) and calls us back: all voices are mixed by our SoftwareMixer in
// its music hook, because SDL_mixer 2.6 can't change pitch, and the pen changes pitch on every
// point. SDL_mixer's own channels are not used.
// Without a sound card the default driver fails to open and Open gives up: the caller goes on
// silently (Audio falls back to its null backend, which keeps time as a device would). SDL's audio
// then stays initialised on that driver until CloseFailedDriver, because closing it costs up to
// 100 ms (ALSA's device watcher), which start-up must not wait for.
// Limits: one instance at a time (SDL_mixer has one device). Depends on SDL2 and SDL2_mixer,
// included only by the .cpp.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/audio/software_mixer.h"

class SdlMixerBackend : public AudioBackend {
 public:
  // nullptr when no device opens; `error` then says why.
  static std::unique_ptr<SdlMixerBackend> Open(std::string* error);
  // Closes SDL's audio after an Open that failed (at shutdown); nothing otherwise.
  static void CloseFailedDriver();
  ~SdlMixerBackend() override;

  const std::string& driver() const { return _driver; }

  const char* name() const override { return "sdl_mixer"; }
  VoiceId Play(const VoiceParams& params) override { return _mixer.Start(params); }
  void Stop(VoiceId id) override { _mixer.Stop(id); }
  void SetPaused(VoiceId id, bool paused) override { _mixer.SetPaused(id, paused); }
  void SetVolume(VoiceId id, float volume) override { _mixer.SetVolume(id, volume); }
  void SetPitch(VoiceId id, float pitch) override { _mixer.SetPitch(id, pitch); }
  void SetLoop(VoiceId id, bool loop) override { _mixer.SetLoop(id, loop); }
  void Seek(VoiceId id, double seconds) override { _mixer.Seek(id, seconds); }
  std::optional<VoiceState> State(VoiceId id) override { return _mixer.State(id); }

 private:
  SdlMixerBackend(int rate, std::string driver);
  static void Fill(void* self, unsigned char* stream, int bytes);

  SoftwareMixer _mixer;
  std::string _driver;
};
