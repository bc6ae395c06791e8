# shellcheck shell=bash
# Sourced by the scripts that build the editor; they set root (the checkout) first.

# Installs what is needed and lets ccache share results between checkouts in different folders: paths under the
# checkout are hashed relative to it, and the build folder (named in the debug information) is left out of the hash.
prepare_build() {
  "${root:?}/scripts/install-deps.sh"
  export CCACHE_BASEDIR="$root"
  export CCACHE_NOHASHDIR=1
}

# Without a DISPLAY, starts a private Xvfb on the first free display from $1 on and exports DISPLAY; the server
# ends with the script.
ensure_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local display=$1
  # A lock left by an X server that did not end cleanly makes that display unusable; take a free one.
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
  # -noreset: the server would otherwise reset itself each time an editor under test quits as its last client.
  Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  export DISPLAY=":$display"
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
}

# Both test trees compile each library and test program as a few large translation units.
test_tree_options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_BENCH=OFF -DCORVANE_UNITY=ON -DCORVANE_WERROR=ON)

# The sanitizer settings every test run uses: leaks fail, suppressions from tests/support, undefined behaviour
# and data races halt the test that shows them.
export_sanitizer_options() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:suppressions=${root:?}/tests/support/asan.supp"
  export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
}

# Configures and builds the AddressSanitizer tree of the whole suite, benchmarks included, in $1 with $2 jobs, and
# names the definitions cache its editors under test share (made afresh by the first editor that reads them).
build_asan_tree() {
  local tree=$1 jobs=$2
  cmake -S "$root" -B "$tree" "${test_tree_options[@]}" -DCORVANE_SANITIZE=address -DCORVANE_BENCH=ON
  cmake --build "$tree" -j "$jobs"
  export CORVANE_TEST_DEFINITIONS_CACHE="$tree/tests/definitions-cache"
  rm -rf "$CORVANE_TEST_DEFINITIONS_CACHE"
}
