// The game's sound effects, one per SoundEnum value, plus the pen scratch and the splash chime.
// 44.1 kHz mono; each starts and ends on silence and peaks near -6 dBFS (the pen loops instead).
#pragma once

#include <vector>

#include "sound.h"

std::vector<NamedSound> MakeEffects();
