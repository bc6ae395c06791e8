#!/usr/bin/env bash
# Installs what is needed, builds a Release build and starts the editor against the emulated Kestrel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/lib/build-setup.sh
source "$root/scripts/lib/build-setup.sh"
prepare_build
build="$root/build/release"
# Each library compiles as one translation unit, as CI builds it: far fewer compile steps than file by file.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_UNITY=ON -DCORVANE_TESTS=OFF \
  -DCORVANE_BENCH=OFF
cmake --build "$build" --target Corvane
exec "$build/src/corvane/Corvane" --virtual-kestrel "$@"
