#!/usr/bin/env bash
# Runs the whole AddressSanitizer suite as a machine busy with other work runs it: ctest starts twice as many
# tests at once as there are cores while busy processes keep cores taken, so a test that reads a state before it
# is reached, or that needs the machine to itself, fails here.
#   scripts/loaded-tests.sh        (CORVANE_JOBS: build jobs and cores, nproc by default;
#                                   CORVANE_BUSY: busy processes, one a core by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/lib/build-setup.sh
source "$root/scripts/lib/build-setup.sh"
prepare_build
cores=${CORVANE_JOBS:-$(nproc)}
busy=${CORVANE_BUSY:-$cores}

ensure_display 120
export_sanitizer_options
build_asan_tree "$root/build/test-asan" "$cores"

busy_pids=()
stop_busy() { [ ${#busy_pids[@]} -eq 0 ] || kill "${busy_pids[@]}" 2>/dev/null || true; }
trap 'stop_busy; [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq "$busy"); do
  yes >/dev/null &
  busy_pids+=($!)
done
(cd "$root/build/test-asan" && ctest -j "$((2 * cores))" --timeout 600 --output-on-failure)
