/*
 * Builds each tone as a sum of sine partials, and each swish as noise swept through a filter. The
 * tonal instruments boil down to a Note and a partial table for Additive, which asks FrequencyAt
 * for the pitch at every sample and fades the ends. PadTone mixes three such tones, while Swish
 * bypasses Additive and draws on a seeded Rng, so its noise repeats exactly.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "filter.h"
#include "rng.h"

namespace instruments {

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

namespace {

double FrequencyAt(const Note& n, double t) {
  double f = n.freq;
  if (n.endFreq > 0 && n.glide > 0) {
    const double u = std::min(t / n.glide, 1.0);
    // Interpolating the exponent turns equal eased steps into equal musical intervals: a glide
    // from 784 to 392 Hz passes 554 Hz halfway, not the linear 588. Both frequencies must be above
    // zero.
    f = n.freq * std::pow(n.endFreq / n.freq, u * u * (3 - 2 * u));  // eased, in log pitch
  }
  if (n.vibratoHz > 0) {
    const double fadeIn = std::min(t / 0.2, 1.0);  // vibrato grows in, as a player's does
    f *= 1 + n.vibratoDepth * fadeIn * std::sin(2 * M_PI * n.vibratoHz * t);
  }
  return f;
}

}  // namespace

Sound Additive(int rate, const Note& note, const std::vector<Partial>& partials) {
  Sound s(rate, note.seconds);
  std::vector<double> phase(partials.size(), 0.0);
  const double nyquistGuard = 0.45 * rate;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = FrequencyAt(note, t);
    double sum = 0;
    size_t k = 0;
    for (const Partial& p : partials) {
      const double fk = f * p.ratio;
      // A partial at or above the guard is muted, as it could fold back as a false pitch. At 22050
      // Hz the guard is 9922.5 Hz, so a Bell on 1175 Hz loses its 8.93 partial.
      if (fk < nyquistGuard) {
        const double env = p.decay > 0 ? std::exp(-t / p.decay) : 1.0;
        sum += p.amp * env * std::sin(phase[k]);
      }
      // Accumulating phase, rather than computing f * t, lets glides and vibrato bend the wave
      // without jumps. It advances while muted too, so a returning partial is still in step.
      phase[k] += 2 * M_PI * fk / rate;
      ++k;
    }
    s[i] = sum;
  }
  s.Fade(note.attack, note.release);
  return s;
}

Sound Bell(int rate, double freq, double seconds, double bright) {
  const double tau = seconds * 0.3;
  return Additive(rate, {freq, seconds, 0.002, seconds * 0.3},
                  {{1, 1, tau},
                   {2.76, 0.30 * bright, tau * 0.35},
                   {5.40, 0.12 * bright, tau * 0.18},
                   {8.93, 0.05 * bright, tau * 0.10}});
}

Sound Marimba(int rate, double freq, double seconds) {
  const double tau = std::min(seconds * 0.35, 0.35);
  return Additive(rate, {freq, seconds, 0.003, seconds * 0.3},
                  {{1, 1, tau}, {3.93, 0.22, tau * 0.2}, {9.9, 0.05, tau * 0.07}});
}

Sound Pluck(int rate, double freq, double seconds) {
  const double tau = seconds * 0.35;
  std::vector<Partial> partials;
  // Higher harmonics start quieter and die sooner: the second has 0.31 of the fundamental's
  // amplitude and 0.54 of its decay time.
  for (int n = 1; n <= 7; ++n)
    partials.push_back({double(n), std::pow(n, -1.7), tau * std::pow(n, -0.9)});
  return Additive(rate, {freq, seconds, 0.003, seconds * 0.3}, partials);
}

Sound Horn(int rate, double freq, double seconds) {
  Note n{freq, seconds, 0.035, 0.09};
  n.vibratoHz = 5.2;
  n.vibratoDepth = 0.004;
  return Additive(rate, n,
                  {{1, 1, 0},
                   {2, 0.55, 0},
                   {3, 0.32, 0},
                   {4, 0.17, 0},
                   {5, 0.09, 0},
                   {6, 0.045, 0},
                   {7, 0.02, 0}});
}

Sound Flute(int rate, double freq, double seconds) {
  Note n{freq, seconds, 0.07, std::min(0.18, seconds * 0.4)};
  n.vibratoHz = 4.6;
  n.vibratoDepth = 0.003;
  return Additive(rate, n, {{1, 1, 0}, {2, 0.12, 0}, {3, 0.04, 0}});
}

Sound PadTone(int rate, double freq, double seconds) {
  Sound s(rate, seconds);
  // Together these take at most 80% of the note, so they never overlap.
  const double attack = std::min(0.6, seconds * 0.35), release = std::min(0.9, seconds * 0.45);
  for (double detune : {1.0, 1.0035, 0.9965})
    s.Add(Additive(rate, {freq * detune, seconds, attack, release},
                   {{1, 1, 0}, {2, 0.16, 0}, {3, 0.05, 0}}),
          0, 1.0 / 3);
  return s;
}

Sound Bass(int rate, double freq, double seconds) {
  const double tau = seconds * 0.6;
  return Additive(rate, {freq, seconds, 0.012, seconds * 0.35},
                  {{1, 1, tau}, {2, 0.28, tau * 0.6}, {3, 0.07, tau * 0.4}});
}

Sound Swish(int rate, double seconds, double fromHz, double toHz, double q, uint64_t seed) {
  Sound s(rate, seconds);
  Rng rng(seed);
  Filter band(rate, fromHz, q);
  Filter soften(rate, 1.8 * std::max(fromHz, toHz), 0.7);  // a band-pass alone leaves hiss
  for (size_t i = 0; i < s.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(s.size());
    // Set replaces the coefficients but keeps the filter's memory, so the sweep stays smooth. It
    // is geometric: 1200 to 3600 Hz passes 2078 Hz halfway.
    band.Set(fromHz * std::pow(toHz / fromHz, u), q);
    s[i] = soften.Process(band.Process(rng.Signed()).band).low;
  }
  s.Fade(0.01, 0.03);
  return s;
}

}  // namespace instruments
