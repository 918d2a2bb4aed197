#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format, or with --check lists the files that
# are not formatted and fails. Usage: tools/format.sh [--check] [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
if ! command -v clang-format >/dev/null 2>&1; then
  echo "format.sh: clang-format is not installed; nothing checked" >&2
  exit 0
fi
if [ $# -gt 0 ]; then files=("$@"); else mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp'); fi
if [ "$check" -eq 0 ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 16 sh -c 'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh)
if [ ${#bad[@]} -gt 0 ]; then
  echo "These files are not formatted (run tools/format.sh to fix them):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
