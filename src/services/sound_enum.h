// SoundEnum: the game's sound effects. Each has a clip data/audio/<name>.wav named as below.
#pragma once

#include <array>

// Numbers the sound effects from 0 to 22 without gaps, so that a value doubles as the index
// SoundName uses to read kSoundNames. A new sound needs the next free value, its name at the same
// place in the array and a larger kSoundCount.
enum class SoundEnum : int {
  button = 0,
  empezar = 1,
  monedas = 2,
  borrarTrazo = 3,
  borrarDibujo = 4,
  pista = 5,
  pistaConcedida = 6,
  acertar = 7,
  fallar = 8,
  pocoTiempo = 9,
  perderRonda = 10,
  finalPartida = 11,
  animacionRanking = 12,
  subirRanking = 13,
  bajarRanking = 14,
  retoCompletado = 15,
  alertaMenu = 16,
  personajeDesbloqueado = 17,
  points = 18,
  notification = 19,
  questCompleted = 20,
  countdownBeep = 21,
  userJoined = 22,
};

// The highest value plus one: userJoined is 22, so 23. Raised without a new name, it would leave a
// null pointer at the array's end.
inline constexpr int kSoundCount = 23;

// Indexed by the enumeration value.
inline constexpr std::array<const char*, kSoundCount> kSoundNames = {
    "button",          "empezar",          "monedas",        "borrarTrazo",
    "borrarDibujo",    "pista",            "pistaConcedida", "acertar",
    "fallar",          "pocoTiempo",       "perderRonda",    "finalPartida",
    "animacionRanking", "subirRanking",    "bajarRanking",   "retoCompletado",
    "alertaMenu",      "personajeDesbloqueado", "points",    "notification",
    "questCompleted",  "countdownBeep",    "userJoined",
};

// There is no range check, so `s` must be a listed value: pista reads index 5.
constexpr const char* SoundName(SoundEnum s) { return kSoundNames[static_cast<int>(s)]; }
