#!/bin/sh
# Rebuilds data/Draws/Drawings.json from our own word programs (tools/doodles):
# the generator writes raw records, the authoring tool converts them into the game's drawings file.
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
cmake --build "$BUILD" --target drawguess-doodles drawguess-author
tmp=$(mktemp -d)
"$BUILD"/tools/doodles/drawguess-doodles --per-word 8 -o "$tmp/raw.json"
"$BUILD"/tools/author/drawguess-author convert "$tmp/raw.json" -o data/Draws/Drawings.json
rm -rf "$tmp"
