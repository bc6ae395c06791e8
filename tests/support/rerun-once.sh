#!/bin/sh
# Runs a test program and, when it fails, once more: for the runs that drive the whole editor through synthetic
# X input, where a key or click can be lost to a busy machine. A fault fails both runs; the first run's output
# stays in the log above the second.
"$@" && exit 0
status=$?
# 77: every case skipped (no X display): nothing to run again.
[ "$status" -eq 77 ] && exit 77
echo "*** the run ended with status $status; running it once more"
exec "$@"
