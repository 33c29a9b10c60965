#!/bin/sh
# Rebuilds the bonus challenges' base pictures, data/challenges/*.png, from their programs in
# tools/doodles/challenges.cpp: raw records, converted to a drawings file, drawn one a picture.
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
cmake --build "$BUILD" --target drawguess-doodles drawguess-author
tmp=$(mktemp -d)
"$BUILD"/tools/doodles/drawguess-doodles --challenges -o "$tmp/raw.json"
"$BUILD"/tools/author/drawguess-author convert "$tmp/raw.json" -o "$tmp/challenges.json"
"$BUILD"/tools/author/drawguess-author picture "$tmp/challenges.json" -o data/challenges
rm -rf "$tmp"
