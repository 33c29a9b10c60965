#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/log.h"

namespace {

constexpr int kWantedRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz

// Set while SDL's audio stays initialised on a driver whose device did not open.
bool gFailedDriverKept = false;

// Opens the device in our stream format; only the rate may differ from what we ask.
bool OpenDevice(int& rate, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudioDevice(kWantedRate, AUDIO_S16SYS, SoftwareMixer::kChannels, kBufferFrames,
                          nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    error = Mix_GetError();
    // Closed at shutdown, not now: closing ALSA waits up to 100 ms for its device-watching
    // thread to wake, and start-up should not wait for it.
    gFailedDriverKept = true;
    return false;
  }
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  return true;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* error) {
  CloseFailedDriver();
  int rate = 0;
  std::string why;
  if (!OpenDevice(rate, why)) {
    if (error) *error = why;
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(rate, driver ? driver : "?"));
  Mix_AllocateChannels(0);  // every voice is mixed in our hook
  Mix_HookMusic(&SdlMixerBackend::Fill, backend.get());
  Log::Info("audio: " + backend->_driver + " driver at " + std::to_string(rate) + " Hz");
  return backend;
}

void SdlMixerBackend::CloseFailedDriver() {
  if (!gFailedDriverKept) return;
  gFailedDriverKept = false;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerBackend::SdlMixerBackend(int rate, std::string driver)
    : _mixer(rate), _driver(std::move(driver)) {}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HookMusic(nullptr, nullptr);  // waits for a running callback to finish
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Audio thread. The stream is interleaved signed 16-bit stereo in the machine's byte order.
void SdlMixerBackend::Fill(void* self, unsigned char* stream, int bytes) {
  const int frames = bytes / static_cast<int>(sizeof(int16_t) * SoftwareMixer::kChannels);
  static_cast<SdlMixerBackend*>(self)->_mixer.Mix(reinterpret_cast<int16_t*>(stream), frames);
}
