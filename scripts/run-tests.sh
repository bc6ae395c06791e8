#!/usr/bin/env bash
# Installs what is needed, builds every test and runs them all: a ThreadSanitizer build of the suites
# that exercise threads ("...Concurrency"), then an AddressSanitizer build of the whole suite. Each test
# process runs one suite; the verbose output lists every case's result.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=${CORVANE_JOBS:-$(nproc)}
# Lets ccache share results between checkouts in different folders: paths under the checkout are hashed
# relative to it, and the build folder (named in the debug information) is left out of the hash.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# Both test trees compile each library and test program as a few large translation units.
tree_options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BENCH=OFF -DCORVANE_UNITY=ON -DCORVANE_WERROR=ON)

"$root/scripts/check-format.sh"

# GUI tests render components, so they need an X server.
if [ -z "${DISPLAY:-}" ]; then
  display=97
  # A lock left by an X server that did not end cleanly makes that display unusable; take a free one.
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
  # -noreset: the server would otherwise reset itself each time an editor under test quits as its last client.
  Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  export DISPLAY=":$display"
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
fi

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
