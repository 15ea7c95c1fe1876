#!/usr/bin/env bash
# Printing a 1,000,000-line comparison under Wine: the time to begin the
# printout (its fonts and pagination, target 2 s) with each wrap setting, and
# to show page 5,000 in the preview (recorded as an enhanced metafile on the
# printer's device context and played into a screen-sized bitmap, target
# 50 ms), with the memory the printout holds. Prints every run and the medians.
#
# Usage: bench/print.sh [runs [lines [page [text-scale [line-numbers]]]]]
#   (defaults 5, 1000000, 5000, and the settings' defaults: 100 %, numbers on). Each wrap
#   setting also prints a digest of the whole layout: two builds that print
#   the same show the same digests.
#   Builds Release x86_64 (mingw-w64) into build/bench-win64 with
#   -DLUMARO_WINDOWS_BENCH=ON, gives that tree's Wine prefix a PostScript
#   printer that prints into a file, starts an Xvfb of its own and runs
#   print_bench under wine64.
# Environment: BENCH_WIN_BUILD_DIR overrides build/bench-win64;
#   PRINT_BENCH_SHOT='Z:\tmp\page.bmp' (a Windows path) saves the played page
#   of the first run to look at.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_WIN_BUILD_DIR:-$root/build/bench-win64}
loader=/usr/lib/wine/wine64
prefix=$build/wineprefix

nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
  -DLUMARO_TESTS=OFF -DLUMARO_BENCH=OFF -DLUMARO_WINDOWS_BENCH=ON >/dev/null
nice ninja -C "$build" -j2 print_bench print_bench_add_printer >/dev/null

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
  "$build/bench/windows/print_bench_add_printer.exe" 'C:\print-bench.ps'
"$root/tools/wine-run.sh" "$loader" "$prefix" win64 \
  "$build/bench/windows/print_bench.exe" "$@" | tr -d '\r'
