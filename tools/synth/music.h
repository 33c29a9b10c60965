// The two music loops: menu_music (calm, 72 BPM, C major) and game_music (lighter, 90 BPM,
// F major). 22.05 kHz mono, peaking near -9 dBFS, and seamless: every note, tail and echo that
// runs past the end continues at the start.
#pragma once

#include <vector>

#include "sound.h"

std::vector<NamedSound> MakeMusic();
