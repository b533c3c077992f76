#!/usr/bin/env bash
# Installs every Debian 12 package the game, its tools and its tests need.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core fonts-noto-core libfribidi-dev
  libbox2d-dev libkissfft-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick espeak-ng sox x11-utils libxtst6 python3
  clang-14 libclang-rt-14-dev
  ccache
  lintian desktop-file-utils appstream dpkg-dev fakeroot file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
