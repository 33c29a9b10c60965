// AudioClip: a sound held in memory as 16-bit samples, mono or stereo, at the rate it was made.
// The mixer converts the rate while it plays (the same step that applies pitch), so a clip is
// resampled once, not once at load and again for pitch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip {
 public:
  // A WAV file, read by SDL's loader: PCM of 8 to 32 bits, float, ADPCM, A-law and mu-law, kept
  // as 16-bit samples at the file's rate; more than two channels are mixed down to stereo. A file
  // cut short is refused. nullptr, with an error line naming the file, when it can't be used.
  // The clip is named after the file without folder and extension ("button" for button.wav).
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // The same from bytes already in memory; on failure `error` says why.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, std::string name,
                                            std::string* error = nullptr);
  // Interleaved samples (L, R, L, R ... for stereo). nullptr when the shape is impossible.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                std::vector<int16_t> samples);

  const std::string& name() const { return _name; }
  int frequency() const { return _frequency; }  // samples per second and channel
  int channels() const { return _channels; }    // 1 or 2
  int64_t frames() const { return static_cast<int64_t>(_samples.size()) / _channels; }
  float length() const { return static_cast<float>(frames()) / static_cast<float>(_frequency); }
  const std::vector<int16_t>& samples() const { return _samples; }

 private:
  AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);

  std::string _name;
  int _frequency;
  int _channels;
  std::vector<int16_t> _samples;
};
