#!/usr/bin/env bash
# Renders every screen of the editor against the emulated Kestrel: the main window, each menu of the menu bar,
# every window and dialog a menu item opens, and every page of every block type, as PNG files with an index.html
# that names each picture by the way a player reaches it.
#   scripts/gallery.sh [output folder]      (default: build/gallery/gallery; CORVANE_JOBS sets the build jobs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
build="$root/build/gallery"
output=$(realpath -m "${1:-$build/gallery}")
# A Release tree of its own; the gallery program is built on the tests' emulated rig, so the tree holds the test
# targets, of which only the gallery program and the libraries it needs are built.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_UNITY=ON -DCORVANE_TESTS=ON \
  -DCORVANE_BENCH=OFF
cmake --build "$build" -j "${CORVANE_JOBS:-$(nproc)}" --target corvane_gallery

# The pictures are taken on an X display: a private Xvfb when none is set.
if [ -z "${DISPLAY:-}" ]; then
  display=90
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  export DISPLAY=":$display"
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
fi
# The emulated Kestrel's definitions, once read, are kept in the tree for the next run.
export CORVANE_TEST_DEFINITIONS_CACHE="$build/definitions-cache"
mkdir -p "$output"
"$build/tools/gallery/corvane_gallery" "$output"
