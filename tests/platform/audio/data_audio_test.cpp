// The game's shipped sounds: every clip the game names exists, loads, and is soft and click-free.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace {

// Selects the limits a sound is held to. Effects are short and begin and end near zero, while
// loops and music repeat and have their seam checked.
enum class Kind { Effect, Loop, Music };

struct Expected {
  // The file name without ".wav", which the loaded clip must also report as its own name.
  const char* name;
  Kind kind;
};

// The effects in SoundEnum order, then the whiteboard's pen, the splash chime and the two tracks.
constexpr Expected kSounds[] = {
    {"button", Kind::Effect},           {"empezar", Kind::Effect},
    {"monedas", Kind::Effect},          {"borrarTrazo", Kind::Effect},
    {"borrarDibujo", Kind::Effect},     {"pista", Kind::Effect},
    {"pistaConcedida", Kind::Effect},   {"acertar", Kind::Effect},
    {"fallar", Kind::Effect},           {"pocoTiempo", Kind::Effect},
    {"perderRonda", Kind::Effect},      {"finalPartida", Kind::Effect},
    {"animacionRanking", Kind::Effect}, {"subirRanking", Kind::Effect},
    {"bajarRanking", Kind::Effect},     {"retoCompletado", Kind::Effect},
    {"alertaMenu", Kind::Effect},       {"personajeDesbloqueado", Kind::Effect},
    {"points", Kind::Effect},           {"notification", Kind::Effect},
    {"questCompleted", Kind::Effect},   {"countdownBeep", Kind::Effect},
    {"userJoined", Kind::Effect},       {"pen", Kind::Loop},
    {"splash", Kind::Effect},           {"menu_music", Kind::Music},
    {"game_music", Kind::Music},
};

// The largest sample of all channels as a share of full scale. As an int, -32768 becomes 32768,
// which int16_t cannot hold, so the result is at most 1.0.
double Peak(const AudioClip& c) {
  int peak = 0;
  for (int16_t s : c.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak / 32768.0;
}

// The jump from the last frame back to the first is no bigger than 99 % of the clip's own steps.
bool SeamIsSmooth(const AudioClip& c) {
  // Needs at least two samples, since the limit is picked from the steps between neighbours.
  const auto& s = c.samples();
  std::vector<int> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  // With 1000 steps this is index 990. The whole-number division keeps it below the size of any
  // list that is not empty.
  const size_t p99 = steps.size() * 99 / 100;
  // Puts at p99 the value a full sort would put there, without sorting the rest.
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(p99), steps.end());
  return std::abs(s.front() - s.back()) <= steps[p99];
}

TEST(DataAudioTest, EveryNamedSoundIsThereAndFitsItsUse) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    auto clip = AudioClip::Load(std::string(DG_SOURCE_DATA_DIR "/audio/") + e.name + ".wav");
    // A missing file ends the whole test, so the sounds listed after it are not checked in that
    // run.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), e.name);
    // Decibels below full scale: a peak of 0.5 is about -6. The effect range of -10.5 to -5.5
    // means peaks from about 0.30 to 0.53, and a silent effect fails the lower limit.
    const double peakDb = 20 * std::log10(Peak(*clip));
    const auto& s = clip->samples();
    switch (e.kind) {
      case Kind::Effect:
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GE(clip->length(), 0.1f);
        EXPECT_LE(clip->length(), 1.5f);
        EXPECT_GE(peakDb, -10.5);
        EXPECT_LE(peakDb, -5.5);
        // 50 is about 0.15 % of full scale, too small a jump from silence to be heard as a click.
        EXPECT_LE(std::abs(s.front()), 50) << "starts on silence";
        EXPECT_LE(std::abs(s.back()), 50) << "ends on silence";
        break;
      case Kind::Loop:
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_LE(peakDb, -5.5);
        EXPECT_GE(clip->length(), 1.0f);
        EXPECT_TRUE(SeamIsSmooth(*clip));
        break;
      case Kind::Music:
        EXPECT_GE(clip->length(), 20.f);
        EXPECT_LE(clip->length(), 40.f);
        EXPECT_LE(peakDb, -8) << "music leaves room for the effects";
        EXPECT_TRUE(SeamIsSmooth(*clip));
        break;
    }
  }
}

}  // namespace
