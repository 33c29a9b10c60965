#!/bin/sh
# Installs, builds and starts the game: in a window where there is a display, otherwise the
# headless autoplay demo. Extra arguments go to the game (see --help).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target drawguess
exec ./build/src/drawguess "$@"
