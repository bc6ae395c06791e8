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
# Both test trees compile each library and test program as a few large translation units.
tree_options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BENCH=OFF -DCORVANE_UNITY=ON -DCORVANE_WERROR=ON)

"$root/scripts/check-format.sh"

# GUI tests render components, so they need an X server.
ensure_display 97

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:suppressions=$root/tests/support/asan.supp"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

# Only the test programs that hold a "...Concurrency" suite are built under ThreadSanitizer.
tsan_targets=$(grep -rlE 'TEST(_F|_P)?\( *[A-Za-z0-9_]*Concurrency *,' "$root/tests" \
  | sed -E "s|^$root/tests/([^/]+)/.*|\1_tests|" | sort -u)
if [ -n "$tsan_targets" ]; then
  tsan="$root/build/test-tsan"
  cmake -S "$root" -B "$tsan" "${tree_options[@]}" -DCORVANE_SANITIZE=thread
  # shellcheck disable=SC2086
  cmake --build "$tsan" -j "$jobs" --target $tsan_targets
  (cd "$tsan" && ctest --verbose -j "$jobs" --timeout 600 -R 'Concurrency$')
fi

asan="$root/build/test-asan"
# The AddressSanitizer tree also builds the benchmarks; each program runs once as the test "bench.<folder>", so a
# benchmark that no longer builds or runs fails here.
cmake -S "$root" -B "$asan" "${tree_options[@]}" -DCORVANE_SANITIZE=address -DCORVANE_BENCH=ON
cmake --build "$asan" -j "$jobs"
# Editors under test share one definitions cache, made afresh by the first editor that reads the definitions.
export CORVANE_TEST_DEFINITIONS_CACHE="$asan/tests/definitions-cache"
rm -rf "$CORVANE_TEST_DEFINITIONS_CACHE"
(cd "$asan" && ctest --verbose -j "$jobs" --timeout 600)
