#!/usr/bin/env bash
# Installs every Debian package the game, its tools and its tests need.
# Safe to run again: packages already present are skipped, and the package
# lists are refreshed only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev lld
  libogre-1.12-dev libois-dev libnvtt-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libopenal-dev libsndfile1-dev
  libx11-dev libxfixes-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libgl-dev xdotool x11-utils
  fonts-dejavu-core libfreetype-dev zlib1g-dev ffmpeg ogre-1.12-tools
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
