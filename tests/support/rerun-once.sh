#!/bin/sh
# Runs a test program and, when it fails, once more: for the runs that drive the whole editor through synthetic
# X input, where a key or click can be lost to a busy machine. A fault fails both runs; the first run's output
# stays in the log above the second. When both fail, each failed check is repeated at the very end, a line
# each, so that a log cut short to its last lines still says what went wrong.
out=$(mktemp)
trap 'rm -f "$out" "$out.status"' EXIT

run() {
  { "$@" 2>&1; echo $? > "$out.status"; } | tee "$out"
  return "$(cat "$out.status")"
}

run "$@" && exit 0
status=$?
# 77: every case skipped (no X display): nothing to run again.
[ "$status" -eq 77 ] && exit 77
first=$(mktemp)
cp "$out" "$first"
echo "*** the run ended with status $status; running it once more"
run "$@" && { rm -f "$first"; exit 0; }
status=$?
for log in "$first" "$out"; do
  # A failed check: its place and the five lines after it (what was expected, and the message's first line).
  awk 'function flush() { if (line != "") print "*** " substr(line, 1, 500); line = "" }
       /: Failure$/ { flush(); n = 6 }
       n > 0 && NF { line = line (line == "" ? "" : " | ") $0; n-- }
       n == 0 { flush() }
       END { flush() }' "$log" | head -n 5
done
rm -f "$first"
exit "$status"
