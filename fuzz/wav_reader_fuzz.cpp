// Fuzzes the WAV reader: a clip with a sane shape, or an error saying why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 * 1024) return 0;
  std::string error;
  const auto clip = AudioClip::FromWav(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", &error);
  if (!clip) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (clip->frequency() <= 0 || clip->frames() < 0 || !(clip->length() >= 0)) std::abort();
  return 0;
}
