#!/usr/bin/env bash
# Installs what is needed, builds every test and runs them all: a ThreadSanitizer build of the suites
# that exercise threads ("...Concurrency"), then an AddressSanitizer build of the whole suite. Each test
# process runs one suite; the verbose output lists every case's result.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/lib/build-setup.sh
source "$root/scripts/lib/build-setup.sh"
prepare_build
jobs=${CORVANE_JOBS:-$(nproc)}

"$root/scripts/check-format.sh"

# GUI tests render components, so they need an X server.
ensure_display 97

export_sanitizer_options

# Only the test programs that hold a "...Concurrency" suite are built under ThreadSanitizer.
tsan_targets=$(grep -rlE 'TEST(_F|_P)?\( *[A-Za-z0-9_]*Concurrency *,' "$root/tests" \
  | sed -E "s|^$root/tests/([^/]+)/.*|\1_tests|" | sort -u)
if [ -n "$tsan_targets" ]; then
  tsan="$root/build/test-tsan"
  cmake -S "$root" -B "$tsan" "${test_tree_options[@]}" -DCORVANE_SANITIZE=thread
  # shellcheck disable=SC2086
  cmake --build "$tsan" -j "$jobs" --target $tsan_targets
  (cd "$tsan" && ctest --verbose -j "$jobs" --timeout 600 -R 'Concurrency$')
fi

asan="$root/build/test-asan"
# The AddressSanitizer tree also builds the benchmarks; each program runs once as the test "bench.<folder>", so a
# benchmark that no longer builds or runs fails here.
build_asan_tree "$asan" "$jobs"
(cd "$asan" && ctest --verbose -j "$jobs" --timeout 600)
