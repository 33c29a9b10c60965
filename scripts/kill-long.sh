#!/bin/sh
# The long kill test CI does not do: the game killed at 1,000 random moments (or KILLS) while the
# robot plays; after each, the store must hold exactly what was booked.
#   sh scripts/kill-long.sh [KILLS]
set -eu
cd "$(dirname "$0")/.."
BUILD="${DG_BUILD_DIR:-build}"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target drawguess drawguess_tests >/dev/null
DG_KILL_COUNT="${1:-1000}" "$BUILD/tests/drawguess_tests" --gtest_filter='AutoplayKillTest.*' 2>&1 | grep -v '^\[info\]'
