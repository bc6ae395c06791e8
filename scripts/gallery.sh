#!/usr/bin/env bash
# Renders every screen of the editor against the emulated Kestrel: the main window, each menu of the menu bar and
# the grid's block menu with their submenus, every window and dialog a menu item opens, and every page of every
# block type, as PNG files with an index.html that names each picture by the way a player reaches it and shows what
# the gallery's checks found on it. It exits with 1, the findings listed, when a finding is not in the list of
# accepted findings (tests/gallery/accepted-findings.txt) or a listed one no longer shows.
#   scripts/gallery.sh [--write-findings FILE] [output folder]
#   (default folder: build/gallery/gallery; CORVANE_JOBS sets the build jobs)
# --write-findings FILE writes this run's findings in the list's format, keeping the reasons FILE already gives (and
# exits 0 once written, the changes printed for review): the run takes every picture, so the list written holds the
# findings of this run's pictures alone, a picture no longer taken losing its lines. Refreshing the list is:
#   scripts/gallery.sh --write-findings tests/gallery/accepted-findings.txt
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
write=()
if [ "${1:-}" = "--write-findings" ]; then
  [ -n "${2:-}" ] || { echo "--write-findings needs a file" >&2; exit 2; }
  write=(--write-findings "$(realpath -m "$2")")
  shift 2
fi
# shellcheck source=SCRIPTDIR/lib/build-setup.sh
source "$root/scripts/lib/build-setup.sh"
prepare_build
build="$root/build/gallery"
output=$(realpath -m "${1:-$build/gallery}")
# A Release tree of its own; the gallery program is built on the tests' emulated rig, so the tree holds the test
# targets, of which only the gallery program and the libraries it needs are built.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_UNITY=ON -DCORVANE_TESTS=ON \
  -DCORVANE_BENCH=OFF
cmake --build "$build" -j "${CORVANE_JOBS:-$(nproc)}" --target corvane_gallery

# The pictures are taken on an X display: a private Xvfb when none is set.
ensure_display 90
# The emulated Kestrel's definitions, once read, are kept in the tree for the next run of the same catalogue: the
# cache is kept per model and firmware, which a changed catalogue does not change.
catalogue=$(cat "$root"/resources/emulator/* | sha1sum | cut -c1-12)
export CORVANE_TEST_DEFINITIONS_CACHE="$build/definitions-cache-$catalogue"
mkdir -p "$output"
"$build/tools/gallery/corvane_gallery" "$output" --accepted "$root/tests/gallery/accepted-findings.txt" "${write[@]}"
