/*
 * Holds the one audio backend that sources play through. gNull points at the object gBackend owns
 * while that is the null one, so the two must change together. A reference from backend() is good
 * only until the next Init or Shutdown.
 */
#include "platform/audio/audio.h"

#include <memory>

#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/core/log.h"

namespace {

std::unique_ptr<AudioBackend> gBackend;
NullAudioBackend* gNull = nullptr;  // gBackend, when it is the null one

void UseNull() {
  auto null = std::make_unique<NullAudioBackend>();
  gNull = null.get();
  gBackend = std::move(null);
}

}  // namespace

void Audio::Init(bool headless) {
  Shutdown();  // SDL_mixer has one device: close it before opening again
  if (headless) {
    UseNull();
    return;
  }
  std::string why;
  if (auto sdl = SdlMixerBackend::Open(&why)) {
    gBackend = std::move(sdl);
    return;
  }
  Log::Info("audio: no sound device (" + why + "); the game stays silent");
  UseNull();
}

void Audio::Shutdown() {
  gNull = nullptr;
  gBackend.reset();
  SdlMixerBackend::CloseFailedDriver();
}

AudioBackend& Audio::backend() {
  if (!gBackend) UseNull();
  return *gBackend;
}

// The call to backend() matters: before Init it creates the null backend that is returned here.
NullAudioBackend* Audio::nullBackend() {
  backend();
  return gNull;
}
