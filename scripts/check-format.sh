#!/usr/bin/env bash
# Checks that our C++ sources follow .clang-format and name the device's numbers (scripts/check-vocabulary.py,
# which documents its allow list); --fix formats them in place instead.
# The generated effect tables are left as their generator writes them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The style depends on the formatter's version: use the one scripts/install-deps.sh installs (Debian 12: 14).
formatter=clang-format
expected_major=14
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter not found; run scripts/install-deps.sh" >&2
  exit 2
fi
major=$("$formatter" --version | sed -nE 's/.*version ([0-9]+)\..*/\1/p')
if [ "$major" != "$expected_major" ]; then
  echo "check-format: $formatter is version ${major:-unknown}, the style is kept with version $expected_major" >&2
  exit 2
fi

mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp' 'tools/*.h' \
  | grep -v -x -e 'src/effects/ParamNameTables.cpp' -e 'src/effects/EffectTypeTables.cpp')

if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$formatter" -i --style=file
  echo "check-format: formatted ${#files[@]} files"
  exit 0
fi

# One formatter run per batch of files; its messages name each file that would change.
status=0
output=$(printf '%s\0' "${files[@]}" | xargs -0 -n 100 "$formatter" --dry-run --Werror --style=file 2>&1) || status=$?
mapfile -t unformatted < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' <<<"$output" | sort -u)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  head -n 20 <<<"$output" >&2
  echo "check-format: $formatter failed" >&2
  exit 2
fi
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "check-format: ${#unformatted[@]} files do not follow .clang-format:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Fix them with: scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"

# Block types, status codes and command ids go by their names outside the tables that hold the numbers.
python3 scripts/check-vocabulary.py
