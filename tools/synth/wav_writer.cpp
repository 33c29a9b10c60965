/*
 * Builds the whole WAV image in a string, header first and samples after, then writes it in one
 * go.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "sound.h"

namespace {
// Shifting puts the low byte first on any host: 0x1234 in 2 bytes gives 0x34, 0x12.
void Le(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

bool WavWriter::Write(const std::string& path, const Sound& sound) {
  const uint32_t rate = static_cast<uint32_t>(sound.rate());
  const uint32_t dataBytes = static_cast<uint32_t>(sound.size() * 2);
  std::string out = "RIFF";
  // Counts what follows this field: 44 header bytes less the first 8.
  Le(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Le(out, 16, 4);
  Le(out, 1, 2);  // PCM
  Le(out, 1, 2);  // mono
  Le(out, rate, 4);
  Le(out, rate * 2, 4);
  Le(out, 2, 2);
  Le(out, 16, 2);
  out += "data";
  Le(out, dataBytes, 4);
  for (double x : sound.samples()) {
    // Clamping first keeps the product within int16_t: 1.5 gives 32767, -1 gives -32767.
    const auto s = static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
    Le(out, static_cast<uint16_t>(s), 2);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}
