#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/core/log.h"

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kUnknownSize = 0xFFFFFFFF;  // written by tools that stream to a pipe

uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

uint32_t U32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

struct Format {
  uint16_t tag = 0;
  int channels = 0;
  uint32_t rate = 0;
  int bits = 0;
};

struct Chunks {
  std::optional<std::string_view> fmt;
  std::optional<std::string_view> data;
};

// Walks the RIFF chunks; returns an error text or empty.
std::string FindChunks(std::string_view b, Chunks& out) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
    return "not a RIFF/WAVE file";
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    uint64_t size = U32(b, at + 4);
    at += 8;
    const size_t left = b.size() - at;
    if (size > left) {
      if (id != "data" || size != kUnknownSize) return std::string(id) + " chunk is cut short";
      size = left;
    }
    const std::string_view body = b.substr(at, static_cast<size_t>(size));
    if (id == "fmt ") out.fmt = body;
    if (id == "data") out.data = body;
    at += static_cast<size_t>(size) + (size & 1);  // chunks are padded to even sizes
  }
  if (!out.fmt) return "no fmt chunk";
  if (!out.data) return "no data chunk";
  return {};
}

std::string ReadFormat(std::string_view fmt, Format& f) {
  if (fmt.size() < 16) return "fmt chunk too short";
  f.tag = U16(fmt, 0);
  f.channels = U16(fmt, 2);
  f.rate = U32(fmt, 4);
  f.bits = U16(fmt, 14);
  if (f.tag == kFormatExtensible && fmt.size() >= 26) f.tag = U16(fmt, 24);  // sub-format GUID
  if (f.tag != kFormatPcm) return "not PCM (format " + std::to_string(f.tag) + ")";
  if (f.bits != 16) return "only 16-bit samples are supported, found " + std::to_string(f.bits);
  if (f.channels != 1 && f.channels != 2)
    return "only mono or stereo is supported, found " + std::to_string(f.channels) + " channels";
  if (f.rate < 1000 || f.rate > 384000) return "implausible sample rate " + std::to_string(f.rate);
  return {};
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)),
      _frequency(frequency),
      _channels(channels),
      _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<int16_t> samples) {
  if (frequency <= 0 || (channels != 1 && channels != 2) || samples.size() % channels != 0)
    return nullptr;
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), frequency, channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name,
                                              std::string* error) {
  auto fail = [error](std::string why) -> std::shared_ptr<AudioClip> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  Chunks chunks;
  if (std::string why = FindChunks(bytes, chunks); !why.empty()) return fail(why);
  Format f;
  if (std::string why = ReadFormat(*chunks.fmt, f); !why.empty()) return fail(why);
  const size_t frameBytes = 2 * static_cast<size_t>(f.channels);
  const size_t frames = chunks.data->size() / frameBytes;  // a trailing partial frame is dropped
  if (frames == 0) return fail("no samples");
  std::vector<int16_t> samples(frames * f.channels);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(U16(*chunks.data, 2 * i));
  return FromSamples(std::move(name), static_cast<int>(f.rate), f.channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("audio: cannot open '" + path + "'");
    return nullptr;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string why;
  auto clip = FromWav(bytes, std::filesystem::path(path).stem().string(), &why);
  if (!clip) Log::Error("audio: cannot load '" + path + "': " + why);
  return clip;
}
