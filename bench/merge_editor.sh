#!/usr/bin/env bash
# The merge editor under Wine: filling it from a 100,000-line comparison
# (the first file's side of every block chosen, a change every 50 lines) and
# saving that text with CR LF. It prints the time until the first screen is
# shown and the window takes input (target 2 s), until the whole text is in,
# the save (target 0.5 s), and the longest any one message held the message
# loop while the rest came in.
#
# Usage: bench/merge_editor.sh [runs] [lines]        (defaults 5, 100000)
#   Builds Release x86_64 into build/medit-bench-win64 (BENCH_WIN_BUILD_DIR)
#   and runs on an Xvfb of its own; prints every run and the medians.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
lines=${2:-100000}
build=${BENCH_WIN_BUILD_DIR:-$root/build/medit-bench-win64}

nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
  -DLUMARO_TESTS=OFF -DLUMARO_BENCH=OFF -DLUMARO_WINDOWS_BENCH=ON >/dev/null
nice ninja -C "$build" -j2 merge_editor_bench >/dev/null

source "$root/bench/private_display.sh"
out=$(mktemp)
display_file=$(mktemp)
trap 'bench_stop_display; rm -f "$out" "$display_file"' EXIT
bench_start_display "$display_file"
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
/usr/lib/wine/wine64 "$build/bench/windows/merge_editor_bench.exe" "$runs" "$lines" | tr -d '\r' | tee "$out"
median() {  # column
  awk -v c="$1" '{ print $c }' "$out" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
echo "median of $(wc -l <"$out") runs: first screen $(median 2) s (target 2 s), complete $(median 4) s," \
  "save $(median 6) s (target 0.5 s), longest message $(median 8) ms"
