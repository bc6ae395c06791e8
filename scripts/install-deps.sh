#!/usr/bin/env bash
# Installs every Debian 12 package the build, the editor and the tests need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config git zip clang-format
  juce-modules-source libasound2-dev libx11-dev libxrandr-dev libxinerama-dev
  libxcursor-dev libxext-dev libfreetype-dev libfontconfig1-dev libcurl4-openssl-dev
  libpng-dev libjpeg-dev libgif-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsecret-1-dev xvfb xauth desktop-file-utils fonts-liberation fonts-roboto fonts-dejavu-core
  libfftw3-dev # benchmark comparison only; never linked into the program
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
