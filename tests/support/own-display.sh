#!/usr/bin/env bash
# Runs one test on an X server of its own: its windows keep the keyboard focus, its popup menus stay open and its
# synthetic input and pointer reach them while other tests open windows on the shared display beside it.
# Without a DISPLAY (no X for GUI tests at all) the test runs as it is and skips its GUI cases.
set -uo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec "$@"
fi
if ! command -v Xvfb >/dev/null; then
  echo "own-display: Xvfb is not installed; the test runs on the shared display $DISPLAY" >&2
  exec "$@"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkfifo "$folder/number"
# -displayfd: the server picks a free display itself and writes its number once it takes connections.
# -noreset: the server would otherwise reset itself each time the editor under test quits as its last client.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$folder/number" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$folder"' EXIT
if ! read -r -t 60 number <"$folder/number" || [ -z "$number" ]; then
  echo "own-display: Xvfb gave no display within 60 s" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
