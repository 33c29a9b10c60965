// WavWriter: 16-bit PCM WAV files, little-endian whatever the machine.
#pragma once

#include <string>

class Sound;

class WavWriter {
 public:
  // False when the file can't be written. Samples beyond full scale are clipped.
  static bool Write(const std::string& path, const Sound& sound);
};
