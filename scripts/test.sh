#!/bin/sh
# Installs, builds and runs the tests. DG_BUILD_DIR and DG_CMAKE_ARGS choose another build
# (the sanitizer build of CI uses them).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
BUILD="${DG_BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release ${DG_CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"
