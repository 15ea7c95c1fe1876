#!/usr/bin/env bash
# Benchmark of a file panel's scrolling and repainting over a 1,000,000-line
# comparison: the thumb dragged to the end, Ctrl+End and one wheel notch, each
# timed from the action to the end of the panels' UpdateWindow.
#
# Usage: bench/panel_paint.sh [repetitions [lines]]      (defaults 20, 1000000)
#   Builds Release x86_64 (mingw-w64) into build/bench-win64 with
#   -DLUMARO_WINDOWS_BENCH=ON, starts an Xvfb of its own and runs
#   panel_paint_bench under wine64 in that build tree's Wine prefix.
# Environment: BENCH_WIN_BUILD_DIR overrides build/bench-win64.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_WIN_BUILD_DIR:-$root/build/bench-win64}
loader=/usr/lib/wine/wine64
prefix=$build/wineprefix

nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
  -DLUMARO_TESTS=OFF -DLUMARO_BENCH=OFF -DLUMARO_WINDOWS_BENCH=ON >/dev/null
nice ninja -C "$build" -j2 panel_paint_bench

# A display of our own: Xvfb picks a free number and writes it to fd 3.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
display=:$(head -n 1 "$display_file")

DISPLAY=$display "$root/tools/wine-run.sh" "$loader" "$prefix" win64 \
  "$build/bench/windows/panel_paint_bench.exe" "$@"
