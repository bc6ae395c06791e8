#!/usr/bin/env bash
# Installs what is needed, builds a Release build and starts the editor against the emulated Kestrel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=OFF
cmake --build "$build" --target Corvane
exec "$build/src/corvane/Corvane" --virtual-kestrel "$@"
