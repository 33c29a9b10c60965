/*
 * Turns WAV data into clips of 16-bit samples. Load opens a file and FromWav wraps bytes in
 * memory; both pass the stream to ReadWav, which decodes it with SDL, converts it where the format
 * differs and gives the samples to FromSamples, where the clip is made. A failure comes back as
 * nullptr with the reason in `why`, which Load logs and FromWav hands to its caller.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "platform/core/log.h"

namespace {

// The clip's own layout: 16-bit, mono or stereo; wider files are mixed down to stereo.
int ClipChannels(int fileChannels) { return fileChannels == 1 ? 1 : 2; }

// Reads a WAV through SDL's loader (which takes `rw` over); on failure returns nullptr and says why.
std::shared_ptr<AudioClip> ReadWav(SDL_RWops* rw, std::string name, std::string& why) {
  // FromWav arrives here with a null stream when its bytes are empty, as SDL makes no stream of
  // size 0.
  if (!rw) {
    why = SDL_GetError();
    return nullptr;
  }
  // A file cut short is an error, not a shorter sound (set only where nobody chose otherwise).
  SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "strict", SDL_HINT_DEFAULT);
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  // The 1 tells SDL to close `rw`, on failure too, so no path here closes it.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &bytes)) {
    why = SDL_GetError();
    return nullptr;
  }
  const int channels = ClipChannels(spec.channels);
  std::vector<int16_t> samples;
  if (spec.format == AUDIO_S16SYS && channels == spec.channels) {
    samples.resize(bytes / sizeof(int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), buffer, samples.size() * sizeof(int16_t));
  } else {
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so only the sample format and channel count change.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels,
                          spec.freq) < 0) {
      why = SDL_GetError();
      SDL_FreeWAV(buffer);
      return nullptr;
    }
    // SDL converts in place and the data may grow on the way, so the buffer needs len_mult times
    // the input: 1000 bytes with a len_mult of 2 take 2000.
    std::vector<Uint8> work(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult));
    if (bytes > 0) std::memcpy(work.data(), buffer, bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      why = SDL_GetError();
      SDL_FreeWAV(buffer);
      return nullptr;
    }
    // Only the first len_cvt bytes hold the result; the rest of the buffer is working room.
    samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
  }
  SDL_FreeWAV(buffer);
  // Drops an incomplete last frame, which FromSamples would refuse: 7 stereo samples become 6.
  samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
  if (samples.empty()) {
    why = "no samples";
    return nullptr;
  }
  auto clip = AudioClip::FromSamples(std::move(name), spec.freq, channels, std::move(samples));
  // The channels and the sample count already fit at this point, so only the rate can have been
  // refused.
  if (!clip) why = "implausible sample rate " + std::to_string(spec.freq);
  return clip;
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)),
      _frequency(frequency),
      _channels(channels),
      _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<int16_t> samples) {
  // The channel test stands before the remainder, so a count of 0 never divides. An empty list
  // passes here; ReadWav refuses that case itself.
  if (frequency <= 0 || (channels != 1 && channels != 2) || samples.size() % channels != 0)
    return nullptr;
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), frequency, channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name,
                                              std::string* error) {
  std::string why;
  auto clip = ReadWav(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                      std::move(name), why);
  if (!clip && error) *error = why.empty() ? "not a WAV file" : why;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    Log::Error("audio: cannot open '" + path + "'");
    return nullptr;
  }
  std::string why;
  auto clip = ReadWav(file, std::filesystem::path(path).stem().string(), why);
  if (!clip) Log::Error("audio: cannot load '" + path + "': " + why);
  return clip;
}
