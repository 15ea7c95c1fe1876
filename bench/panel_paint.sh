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

display_file=$(mktemp)
source "$root/bench/private_display.sh"
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  bench_stop_display
  rm -f "$display_file"
}
trap cleanup EXIT
bench_start_display "$display_file"

"$root/tools/wine-run.sh" "$loader" "$prefix" win64 \
  "$build/bench/windows/panel_paint_bench.exe" "$@"
