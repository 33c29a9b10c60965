// Each effect is a few notes placed in time. Meanings guide the choices: happy events rise and use
// bright major tones, losses fall gently in minor, and the sounds that repeat quickly (points,
// coins, the clock's tick) are short so that a run of them stays light.
#include "effects.h"

#include <algorithm>
#include <cmath>

#include "filter.h"
#include "instruments.h"
#include "rng.h"

using namespace instruments;

namespace {

constexpr int kRate = 44100;
constexpr double kPeakDb = -6;
constexpr double kMaxRmsDb = -16;  // keeps held tones (beeps, glides) level with struck ones

// Notes by MIDI number.
enum : int { G3 = 55, C4 = 60, E4 = 64, G4 = 67, A4 = 69, B4 = 71 };
enum : int { C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, B5 = 83 };
enum : int { C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96 };

struct Hit {
  double at;
  Sound sound;
  double gain = 1;
};

// Lays the hits on a fresh sound of `seconds`, fades its end and sets its peak.
Sound Arrange(double seconds, std::initializer_list<Hit> hits, double fadeOut = 0.05) {
  Sound s(kRate, seconds);
  for (const Hit& h : hits) s.Add(h.sound, h.at, h.gain);
  s.Fade(0.001, fadeOut);
  s.Normalize(kPeakDb, kMaxRmsDb);
  return s;
}

double ExpDecay(double t, double tau) { return std::exp(-t / tau); }

Sound Button() {
  return Arrange(0.12,
                 {{0, Marimba(kRate, Midi(G5), 0.12)}, {0, Marimba(kRate, Midi(G4), 0.12), 0.3}});
}

Sound Empezar() {
  return Arrange(0.9,
                 {{0.00, Marimba(kRate, Midi(C5), 0.5)},
                  {0.09, Marimba(kRate, Midi(E5), 0.5)},
                  {0.18, Marimba(kRate, Midi(G5), 0.5)},
                  {0.27, Bell(kRate, Midi(C6), 0.63, 0.7), 0.8},
                  {0.27, Marimba(kRate, Midi(C5), 0.63), 0.5}},
                 0.15);
}

Sound Monedas() {
  // The classic two-step coin: a short B, then a ringing E a fourth above. Prize counts fire two
  // at a time, 25 times a second, so the ring is kept short to stop the pile-up from roaring.
  return Arrange(
      0.26, {{0.000, Bell(kRate, Midi(B5), 0.1, 1.3)}, {0.05, Bell(kRate, Midi(E6), 0.21, 1.3)}},
      0.07);
}

Sound BorrarTrazo() {
  Sound swish = Swish(kRate, 0.3, 3200, 1400, 1.2, 31);
  swish.Shape([](double t) { return t < 0.04 ? t / 0.04 : ExpDecay(t - 0.04, 0.08); });
  return Arrange(0.3, {{0, swish}});
}

Sound BorrarDibujo() {
  // Two wipes across the board, there and back.
  auto wipe = [](double seconds, double from, double to, uint64_t seed) {
    Sound s = Swish(kRate, seconds, from, to, 1.0, seed);
    s.Shape([seconds](double t) { return std::pow(std::sin(M_PI * t / seconds), 2); });
    return s;
  };
  return Arrange(0.75, {{0.00, wipe(0.38, 1200, 3600, 41)}, {0.30, wipe(0.44, 3400, 1300, 42)}});
}

Sound Pista() {
  // A rising fourth: a gentle "look here?"
  return Arrange(
      0.6, {{0.00, Bell(kRate, Midi(A5), 0.30, 0.6)}, {0.13, Bell(kRate, Midi(D6), 0.47, 0.6)}},
      0.12);
}

Sound PistaConcedida() {
  Sound s(kRate, 0.55);
  const int notes[] = {C6, D6, E6, G6, A6};
  for (int i = 0; i < 5; ++i)
    s.Add(Bell(kRate, Midi(notes[i]), 0.37, 0.8), 0.045 * i, 0.6 + 0.1 * i);
  return Arrange(0.55, {{0, s}}, 0.1);
}

Sound Acertar() {
  return Arrange(0.85,
                 {{0.00, Pluck(kRate, Midi(C5), 0.6)},
                  {0.07, Pluck(kRate, Midi(E5), 0.6)},
                  {0.14, Pluck(kRate, Midi(G5), 0.6)},
                  {0.21, Pluck(kRate, Midi(C6), 0.64)},
                  {0.21, Bell(kRate, Midi(E6), 0.64, 0.8), 0.35},
                  {0.21, Bell(kRate, Midi(G6), 0.64, 0.8), 0.2}},
                 0.15);
}

Sound Fallar() {
  // A soft low "bonk" that sags a little: a miss, not a buzzer.
  Note bonk{Midi(G3), 0.45, 0.004, 0.12};
  bonk.endFreq = 150;
  bonk.glide = 0.18;
  return Arrange(
      0.45, {{0, Additive(kRate, bonk, {{1, 1, 0.13}, {2, 0.25, 0.06}, {3.01, 0.08, 0.03}})}}, 0.1);
}

Sound PocoTiempo() {
  // A woodblock tick; the short noise burst gives it its edge without loudness.
  Sound click = Swish(kRate, 0.03, 4200, 4200, 0.7, 51);
  click.Shape([](double t) { return ExpDecay(t, 0.003); });
  return Arrange(
      0.11,
      {{0, Additive(kRate, {1500, 0.11, 0.0015, 0.03}, {{1, 1, 0.012}, {2.6, 0.4, 0.006}})},
       {0, click, 0.2}},
      0.03);
}

Sound PerderRonda() {
  // Falling thirds into A minor on a soft vibraphone, its slow tremolo a sigh.
  auto vibe = [](int note, double seconds) {
    Sound s = Bell(kRate, Midi(note), seconds, 0.35);
    s.Shape([](double t) { return 1 - 0.25 * (0.5 - 0.5 * std::cos(2 * M_PI * 5 * t)); });
    return s;
  };
  return Arrange(1.2,
                 {{0.00, vibe(E5, 0.6)},
                  {0.28, vibe(C5, 0.6)},
                  {0.56, vibe(A4, 0.64)},
                  {0.56, vibe(E4, 0.64), 0.4}},
                 0.25);
}

Sound FinalPartida() {
  // A little fanfare: G-C-E up to a held G over a C chord, with a sparkle on top.
  auto held = [](int note) {
    Sound s = Horn(kRate, Midi(note), 1.11);
    s.Shape([](double t) { return ExpDecay(t, 0.9); });
    return s;
  };
  return Arrange(1.5,
                 {{0.00, Horn(kRate, Midi(G4), 0.14)},
                  {0.13, Horn(kRate, Midi(C5), 0.14)},
                  {0.26, Horn(kRate, Midi(E5), 0.14)},
                  {0.39, held(G5)},
                  {0.39, held(E5), 0.45},
                  {0.39, held(C5), 0.45},
                  {0.39, Bell(kRate, Midi(G6), 1.0, 0.6), 0.3}},
                 0.45);
}

Sound AnimacionRanking() {
  Sound s(kRate, 1.0);
  const int notes[] = {C5, D5, E5, G5, A5, C6, D6, E6};
  for (int i = 0; i < 8; ++i) s.Add(Marimba(kRate, Midi(notes[i]), 0.4), 0.075 * i, 0.6 + 0.05 * i);
  return Arrange(1.0, {{0, s}}, 0.2);
}

Sound SubirRanking() {
  Note up{Midi(C5), 0.32, 0.01, 0.12};
  up.endFreq = Midi(C6);
  up.glide = 0.28;
  return Arrange(0.45,
                 {{0, Additive(kRate, up, {{1, 1, 0}, {2, 0.2, 0}})},
                  {0.27, Bell(kRate, Midi(C7), 0.18, 0.5), 0.3}},
                 0.08);
}

Sound BajarRanking() {
  Note down{Midi(G5), 0.45, 0.01, 0.15};
  down.endFreq = Midi(G4);
  down.glide = 0.35;
  Sound s = Additive(kRate, down, {{1, 1, 0}, {3, 0.11, 0}, {5, 0.04, 0}});
  s.Shape([](double t) { return ExpDecay(t, 0.25); });
  return Arrange(0.45, {{0, s}});
}

Sound Strum(std::initializer_list<int> notes, double seconds, double spread) {
  Sound s(kRate, seconds + spread * static_cast<double>(notes.size()));
  double at = 0;
  for (int n : notes) {
    s.Add(Pluck(kRate, Midi(n), seconds), at);
    at += spread;
  }
  return s;
}

Sound RetoCompletado() {
  // "Ta-daa": a G chord resolving onto C.
  return Arrange(1.2,
                 {{0.00, Strum({G4, B4, D5}, 0.25, 0.015)},
                  {0.20, Strum({C5, E5, G5, C6}, 0.95, 0.02)},
                  {0.22, Bell(kRate, Midi(E6), 0.9, 0.7), 0.3},
                  {0.30, Bell(kRate, Midi(G6), 0.8, 0.7), 0.25}},
                 0.25);
}

Sound AlertaMenu() {
  return Arrange(
      0.75, {{0.00, Bell(kRate, Midi(E5), 0.45, 0.5)}, {0.22, Bell(kRate, Midi(C5), 0.53, 0.5)}},
      0.15);
}

Sound PersonajeDesbloqueado() {
  // A harp sweep up two octaves, then a shimmering C chord.
  Sound s(kRate, 1.45);
  const int sweep[] = {C5, D5, E5, G5, A5, C6, D6, E6, G6, A6, C7};
  for (int i = 0; i < 11; ++i) s.Add(Pluck(kRate, Midi(sweep[i]), 0.5), 0.04 * i, 0.5);
  for (int n : {C6, E6, G6, C7}) s.Add(Bell(kRate, Midi(n), 1.0, 0.6), 0.45, 0.35);
  for (int n : {C5, E5, G5}) s.Add(PadTone(kRate, Midi(n), 1.0), 0.45, 0.25);
  return Arrange(1.45, {{0, s}}, 0.35);
}

Sound Points() {
  Note blip{Midi(E6), 0.1, 0.002, 0.04};
  blip.endFreq = Midi(E6) * 1.06;
  blip.glide = 0.03;
  return Arrange(0.1, {{0, Additive(kRate, blip, {{1, 1, 0.03}, {2, 0.15, 0.015}})}}, 0.03);
}

Sound Notification() {
  return Arrange(0.4,
                 {{0.000, Marimba(kRate, Midi(A5), 0.2)}, {0.085, Marimba(kRate, Midi(E6), 0.315)}},
                 0.08);
}

Sound QuestCompleted() {
  return Arrange(0.95,
                 {{0.00, Marimba(kRate, Midi(E5), 0.2)},
                  {0.10, Marimba(kRate, Midi(G5), 0.2)},
                  {0.20, Marimba(kRate, Midi(C6), 0.75)},
                  {0.20, Bell(kRate, Midi(C6), 0.75, 0.7), 0.5},
                  {0.20, Bell(kRate, Midi(E6), 0.75, 0.7), 0.4},
                  {0.20, Bell(kRate, Midi(G6), 0.75, 0.7), 0.3}},
                 0.2);
}

Sound CountdownBeep() {
  return Arrange(
      0.2, {{0, Additive(kRate, {Midi(E5), 0.2, 0.008, 0.09}, {{1, 1, 0.15}, {2, 0.1, 0.1}})}},
      0.02);
}

Sound UserJoined() {
  // A bubble "bloop" up into a pluck: someone sat down.
  Note bloop{300, 0.07, 0.004, 0.03};
  bloop.endFreq = 900;
  bloop.glide = 0.06;
  return Arrange(0.35,
                 {{0.00, Additive(kRate, bloop, {{1, 1, 0}, {2, 0.1, 0}}), 0.8},
                  {0.06, Pluck(kRate, Midi(G5), 0.29)}},
                 0.06);
}

Sound Splash() {
  Sound s(kRate, 1.3);
  const int notes[] = {G5, C6, E6, G6};
  for (int i = 0; i < 4; ++i) s.Add(Bell(kRate, Midi(notes[i]), 1.0, 0.7), 0.09 * i, 0.7);
  for (int n : {C4, E4, G4}) s.Add(PadTone(kRate, Midi(n), 1.3), 0, 0.15);
  return Arrange(1.3, {{0, s}}, 0.4);
}

// Runs `step(i, keep)` over 0..n-1 twice, keeping only the second pass: filters then start the
// loop in the state they end it in, so the seam is seamless.
template <class F>
void TwoPasses(size_t n, F step) {
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < n; ++i) step(i, pass == 1);
}

Sound Pen() {
  // Pencil on paper: bright, band-limited hiss whose grain comes and goes many times a second.
  Sound s(kRate, 2.0);
  const size_t n = s.size();
  Rng noise(61), grainNoise(62);
  std::vector<double> white(n), grainIn(n), grain(n);
  for (size_t i = 0; i < n; ++i) {
    white[i] = noise.Signed();
    grainIn[i] = grainNoise.Signed();
  }
  Filter grainLow(kRate, 30, 0.7), body(kRate, 3000, 0.9), air(kRate, 6500, 0.6);
  Filter soften(kRate, 9000, 0.7);
  TwoPasses(n, [&](size_t i, bool keep) {
    const double g = grainLow.Process(grainIn[i]).low;
    if (keep) grain[i] = std::fabs(g);
  });
  double grainPeak = 0;
  for (double g : grain) grainPeak = std::max(grainPeak, g);
  TwoPasses(n, [&](size_t i, bool keep) {
    const double scratch =
        soften.Process(body.Process(white[i]).band + 0.4 * air.Process(white[i]).band).low;
    if (keep) s[i] = scratch * (0.3 + 0.7 * std::pow(grain[i] / grainPeak, 0.8));
  });
  s.Normalize(kPeakDb);
  return s;
}

}  // namespace

std::vector<NamedSound> MakeEffects() {
  std::vector<NamedSound> out;
  auto add = [&out](const char* name, Sound s) { out.push_back({name, std::move(s)}); };
  add("button", Button());
  add("empezar", Empezar());
  add("monedas", Monedas());
  add("borrarTrazo", BorrarTrazo());
  add("borrarDibujo", BorrarDibujo());
  add("pista", Pista());
  add("pistaConcedida", PistaConcedida());
  add("acertar", Acertar());
  add("fallar", Fallar());
  add("pocoTiempo", PocoTiempo());
  add("perderRonda", PerderRonda());
  add("finalPartida", FinalPartida());
  add("animacionRanking", AnimacionRanking());
  add("subirRanking", SubirRanking());
  add("bajarRanking", BajarRanking());
  add("retoCompletado", RetoCompletado());
  add("alertaMenu", AlertaMenu());
  add("personajeDesbloqueado", PersonajeDesbloqueado());
  add("points", Points());
  add("notification", Notification());
  add("questCompleted", QuestCompleted());
  add("countdownBeep", CountdownBeep());
  add("userJoined", UserJoined());
  add("pen", Pen());
  add("splash", Splash());
  return out;
}
