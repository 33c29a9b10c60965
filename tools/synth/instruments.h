// The synthesiser's instruments: additive tones with per-partial decay, and filtered noise.
// Every instrument returns a sound that starts and ends on silence.
#pragma once

#include <cstdint>
#include <vector>

#include "sound.h"

namespace instruments {

struct Partial {
  double ratio;  // of the note's frequency
  double amp;
  double decay;  // seconds to fall to 1/e; 0 holds
};

struct Note {
  double freq;
  double seconds;
  double attack = 0.004;
  double release = 0.03;
  double endFreq = 0;  // glide target; 0 keeps the pitch
  double glide = 0;    // seconds to reach endFreq
  double vibratoHz = 0;
  double vibratoDepth = 0;  // as a frequency ratio
};

double Midi(int note);  // 69 is A4, 440 Hz

Sound Additive(int rate, const Note& note, const std::vector<Partial>& partials);

// Glockenspiel bar: clear and bright; `bright` scales the upper modes.
Sound Bell(int rate, double freq, double seconds, double bright = 1);
// Wooden bar: warm, round, short.
Sound Marimba(int rate, double freq, double seconds);
// Plucked string, kalimba-like.
Sound Pluck(int rate, double freq, double seconds);
// Soft brass for fanfares.
Sound Horn(int rate, double freq, double seconds);
// Breathy sine lead with a little vibrato.
Sound Flute(int rate, double freq, double seconds);
// Slow swell of three slightly detuned voices, for chords under the music.
Sound PadTone(int rate, double freq, double seconds);
Sound Bass(int rate, double freq, double seconds);
// Noise through a band-pass whose centre glides from `fromHz` to `toHz`.
Sound Swish(int rate, double seconds, double fromHz, double toHz, double q, uint64_t seed);

}  // namespace instruments
