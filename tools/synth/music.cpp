/*
 * Writes two pieces as layers mixed into a fixed-length Loop: pads, bass, arpeggio and melody,
 * plus a shaker in the second. Chord tables drive the first three layers, one entry per bar, and
 * melodies are lists of notes and lengths in beats. Every layer goes through Place, which turns
 * beats into seconds and wraps overruns to the start. Finish must come last, because it adds the
 * reverb and sets the level of the whole mix.
 */
#include "music.h"

#include <cmath>
#include <functional>

#include "instruments.h"
#include "reverb.h"

using namespace instruments;

namespace {

constexpr int kRate = 22050;
constexpr double kPeakDb = -9;

struct Chord {
  int bass;              // MIDI note of the bass
  std::vector<int> pad;  // MIDI notes held above it
};

struct MelodyNote {
  int note;  // MIDI; 0 rests
  double beats;
};

// A loop being written: bars of four beats whose notes wrap round the end.
struct Loop {
  // The length is computed from `beat`, so `beat` has to stay declared before `sound`: members
  // initialise in declaration order. At 90 BPM, 12 bars are 48 beats of 0.667 s, or 32 s.
  Loop(double bpm, int bars) : beat(60.0 / bpm), sound(kRate, bars * 4 * beat) {}
  double beat;
  Sound sound;
};

void Place(Loop& loop, const Sound& s, double atBeat, double gain) {
  loop.sound.Add(s, atBeat * loop.beat, gain, true);
}

Sound Finish(Loop& loop, double wet) {
  Reverb::ApplyToLoop(loop.sound, wet);
  // Normalising follows the reverb because the added echoes change the peak. It also means the
  // layers' gains set only their balance, not the final loudness.
  loop.sound.Normalize(kPeakDb);
  return loop.sound;
}

void Pads(Loop& loop, const std::vector<Chord>& chords, double gain) {
  // Each pad outlasts its bar by 0.8 s, so its release crossfades with the next chord's slow
  // attack. The last bar's excess wraps under the first chord.
  for (size_t bar = 0; bar < chords.size(); ++bar)
    for (int n : chords[bar].pad)
      Place(loop, PadTone(kRate, Midi(n), 4 * loop.beat + 0.8), 4.0 * bar, gain);
}

void Bassline(Loop& loop, const std::vector<Chord>& chords, double gain) {
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    Place(loop, Bass(kRate, Midi(chords[bar].bass), 2 * loop.beat), 4.0 * bar, gain);
    // The second half of the bar plays the fifth, seven semitones up and a little softer: 48 is
    // followed by 55.
    Place(loop, Bass(kRate, Midi(chords[bar].bass + 7), 2 * loop.beat), 4.0 * bar + 2, gain * 0.8);
  }
}

// Eighth notes walking the chord's tones an octave up, in `pattern` order (index 3 is the octave).
void Arpeggio(Loop& loop, const std::vector<Chord>& chords, const std::vector<int>& pattern,
              const std::function<Sound(double)>& voice, double gain) {
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int>& p = chords[bar].pad;
    for (size_t e = 0; e < 8; ++e) {
      const int idx = pattern[e % pattern.size()];
      // Each pad needs at least three notes, and any index from 3 up means the octave. For the pad
      // {60, 64, 67}, the pattern 0, 1, 2, 3 plays 72, 76, 79, 84.
      const int note = (idx < 3 ? p[static_cast<size_t>(idx)] : p[0] + 12) + 12;
      const double accent = e % 2 == 0 ? 1.0 : 0.75;
      Place(loop, voice(Midi(note)), 4.0 * bar + 0.5 * static_cast<double>(e), gain * accent);
    }
  }
}

void Melody(Loop& loop, const std::vector<MelodyNote>& notes,
            const std::function<Sound(double, double)>& voice, double gain) {
  double at = 0;
  for (const MelodyNote& m : notes) {
    // The extra 0.25 s lets a note's tail overlap the next one. It doesn't move `at`, so the
    // rhythm stays exact; a rest only advances the time.
    if (m.note) Place(loop, voice(Midi(m.note), m.beats * loop.beat + 0.25), at, gain);
    at += m.beats;
  }
}

Sound MenuMusic() {
  // I-vi-IV-V, I-iii-IV-V in C: warm pads, a slow kalimba walk and a simple flute tune.
  Loop loop(72, 8);
  // One chord per bar, so the count must match the Loop's 8 bars; surplus bars would wrap and
  // sound over the first ones. The melody's beats likewise add up to 32.
  const std::vector<Chord> chords = {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}},
                                     {43, {55, 59, 62}}, {48, {60, 64, 67}}, {40, {55, 59, 64}},
                                     {41, {57, 60, 65}}, {43, {55, 59, 62}}};
  Pads(loop, chords, 0.06);
  Bassline(loop, chords, 0.15);
  Arpeggio(
      loop, chords, {0, 1, 2, 3, 2, 1, 2, 1}, [](double f) { return Pluck(kRate, f, 1.2); }, 0.07);
  Melody(
      loop, {{76, 2}, {79, 1}, {76, 1}, {74, 2}, {72, 2}, {69, 1}, {72, 1},
             {74, 2}, {74, 1}, {76, 1}, {74, 2}, {76, 2}, {79, 1}, {81, 1},
             {79, 2}, {76, 2}, {74, 1}, {72, 1}, {69, 2}, {74, 3}, {0, 1}},
      [](double f, double s) { return Flute(kRate, f, s); }, 0.16);
  return Finish(loop, 0.45);
}

Sound GameMusic() {
  // F-C-Dm-Bb and friends: a lighter marimba pulse with a soft shaker, so the table feels alive
  // without pulling attention from the drawing.
  Loop loop(90, 12);
  const std::vector<Chord> chords = {{41, {57, 60, 65}}, {48, {55, 60, 64}}, {50, {57, 62, 65}},
                                     {46, {58, 62, 65}}, {41, {57, 60, 65}}, {48, {55, 60, 64}},
                                     {46, {58, 62, 65}}, {48, {55, 60, 64}}, {50, {57, 62, 65}},
                                     {46, {58, 62, 65}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}};
  Pads(loop, chords, 0.04);
  Bassline(loop, chords, 0.15);
  Arpeggio(
      loop, chords, {0, 2, 1, 2, 3, 2, 1, 2}, [](double f) { return Marimba(kRate, f, 0.45); },
      0.09);
  for (int e = 0; e < 12 * 8; ++e) {
    // A new seed for each eighth note varies the grain from hit to hit while keeping the output
    // repeatable.
    Sound shaker = Swish(kRate, 0.06, 6500, 6000, 0.8, 700 + static_cast<uint64_t>(e));
    shaker.Shape([](double t) { return std::exp(-t / 0.015); });
    Place(loop, shaker, 0.5 * e, e % 2 ? 0.05 : 0.03);
  }
  // Bell's decay scales with its length, so the 1.2 s floor lets short notes ring: one beat would
  // otherwise get only 0.92 s. The beats total 48, filling the 12 bars.
  Melody(
      loop, {{84, 2}, {81, 2}, {79, 3}, {0, 1},  {77, 1}, {81, 1}, {86, 2}, {86, 2},
             {84, 2}, {81, 2}, {84, 2}, {79, 4}, {77, 1}, {79, 1}, {81, 2}, {79, 4},
             {81, 2}, {77, 2}, {74, 2}, {77, 2}, {81, 2}, {84, 2}, {79, 2}, {76, 2}},
      [](double f, double s) { return Bell(kRate, f, std::max(s, 1.2), 0.5); }, 0.2);
  return Finish(loop, 0.35);
}

}  // namespace

std::vector<NamedSound> MakeMusic() {
  std::vector<NamedSound> out;
  out.push_back({"menu_music", MenuMusic()});
  out.push_back({"game_music", GameMusic()});
  return out;
}
