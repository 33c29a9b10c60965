// Small clips and WAV bytes made in code for the audio tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"

namespace test_clips {

// A constant signal: every output sample is nonzero exactly while the voice sounds.
inline std::shared_ptr<AudioClip> Flat(std::string name, int rate, int64_t frames,
                                       int16_t value = 10000, int channels = 1) {
  // A frame holds one sample for each channel, so 3 stereo frames need 6 values.
  return AudioClip::FromSamples(
      std::move(name), rate, channels,
      std::vector<int16_t>(static_cast<size_t>(frames * channels), value));
}

inline std::shared_ptr<AudioClip> Seconds(std::string name, double seconds, int rate = 44100) {
  // The product is cut down to whole frames, not rounded: 2.0 s at 22050 Hz gives 44100.
  return Flat(std::move(name), rate, static_cast<int64_t>(seconds * rate));
}

// The amplitude is a share of full scale and has to stay within 1, or the samples no longer fit
// int16_t; 0.5 peaks near 16384.
inline std::shared_ptr<AudioClip> Sine(int rate, double hz, int64_t frames, double amplitude) {
  std::vector<int16_t> s(static_cast<size_t>(frames));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] =
        static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
  return AudioClip::FromSamples("sine", rate, 1, std::move(s));
}

inline VoiceParams Params(std::shared_ptr<AudioClip> clip, float volume = 1, float pitch = 1,
                          bool loop = false) {
  VoiceParams p;
  p.clip = std::move(clip);
  p.volume = volume;
  p.pitch = pitch;
  p.loop = loop;
  return p;
}

// Writes the lowest byte first, so Le(0xFFFE, 2) gives FE FF. At most 4 bytes may be asked for,
// since shifting a 32-bit value by 32 is undefined.
inline std::string Le(uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out;
}

// The id must have four characters. The size counts the body alone, without the header or the pad
// byte: "abc" is written as size 3 but takes up 12 bytes in all.
inline std::string Chunk(std::string_view id, std::string_view body) {
  std::string out = std::string(id) + Le(static_cast<uint32_t>(body.size()), 4) + std::string(body);
  if (body.size() % 2) out.push_back('\0');
  return out;
}

inline std::string Fmt(int channels, uint32_t rate, int bits = 16, uint16_t tag = 1) {
  // Bytes in one frame: 2 channels x 16 bits / 8 = 4, which at 48000 Hz makes 192000 bytes a
  // second.
  const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
  return Chunk("fmt ", Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) +
                           Le(block, 2) + Le(bits, 2));
}

inline std::string Data(const std::vector<int16_t>& samples) {
  std::string body;
  for (int16_t s : samples) body += Le(static_cast<uint16_t>(s), 2);
  return Chunk("data", body);
}

inline std::string Riff(const std::string& chunks) {
  // The size counts "WAVE" (4 bytes) and the chunks, but not the 8 bytes before them.
  return "RIFF" + Le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

}  // namespace test_clips
