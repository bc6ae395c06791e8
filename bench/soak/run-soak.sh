#!/usr/bin/env bash
# Runs the soak: builds the editor under test with AddressSanitizer and drives it for CORVANE_SOAK_MINUTES
# (60 by default) against the emulated Kestrel on a private X server. Not part of CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/build-setup.sh
source "$root/scripts/lib/build-setup.sh"
prepare_build
tree="$root/build/soak"
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_UNITY=ON -DCORVANE_SANITIZE=address
cmake --build "$tree" -j "${CORVANE_JOBS:-$(nproc)}" --target corvane_soak
ensure_display 90
export ASAN_OPTIONS="detect_leaks=1:suppressions=$root/tests/support/asan.supp"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
"$tree/bench/soak/corvane_soak"
