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
