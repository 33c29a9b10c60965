#!/bin/sh
# Installs what building and testing the game needs on Debian 12.
set -eu
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake pkg-config \
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev \
  libsqlite3-dev libsimdjson-dev nlohmann-json3-dev libutf8proc-dev libfribidi-dev \
  fonts-dejavu-core fonts-noto-color-emoji \
  libgtest-dev libgmock-dev libbenchmark-dev >/dev/null
