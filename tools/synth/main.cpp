// drawguess-synth OUTDIR: writes the game's sound effects and music as 16-bit PCM WAV files.
// The output depends on nothing but this code: every run writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "effects.h"
#include "music.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::vector<NamedSound> sounds = MakeEffects();
  for (NamedSound& m : MakeMusic()) sounds.push_back(std::move(m));
  int failed = 0;
  for (const NamedSound& s : sounds) {
    const std::string path = (dir / (s.name + ".wav")).string();
    if (!WavWriter::Write(path, s.sound)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failed;
      continue;
    }
    std::printf("%-24s %6.2f s  peak %6.1f dBFS\n", s.name.c_str(), s.sound.seconds(),
                20 * std::log10(std::max(s.sound.Peak(), 1e-9)));
  }
  return failed ? 1 : 0;
}
