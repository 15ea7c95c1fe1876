#!/usr/bin/env bash
# Reading a comparison through automation, from Wine's cscript: the time of
# one GetLineData round trip and of reading all lines of the first file of a
# 100,000-line comparison (a change every 50 lines).
#
# Usage: bench/automation_lines.sh [lines]        (default 100000)
#   Builds Release x86_64 into build/auto-bench-win64, or lumaro.exe in an
#   existing build folder given as BENCH_WIN_BUILD_DIR, and runs on an Xvfb
#   of its own.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lines=${1:-100000}
build=${BENCH_WIN_BUILD_DIR:-$root/build/auto-bench-win64}

[ -f "$build/build.ninja" ] ||
  nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
    -DLUMARO_TESTS=OFF -DLUMARO_BENCH=OFF >/dev/null
nice ninja -C "$build" -j2 lumaro >/dev/null

source "$root/bench/private_display.sh"
work=$(mktemp -d)
display_file=$(mktemp)
trap 'bench_stop_display; /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work" "$display_file"' EXIT
bench_start_display "$display_file"
export WINEPREFIX=$build/bench-wineprefix WINEDEBUG=-all
/usr/lib/wine/wineserver -k 2>/dev/null || true  # no server of an earlier run answers
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "line %d of a text that reads like source code;\n", i }' >"$work/first.txt"
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "line %d of a text %s\n", i, (i % 50 == 25 ? "that was edited;" : "that reads like source code;") }' >"$work/second.txt"
/usr/lib/wine/wine64 "$build/shell/lumaro.exe" /RegServer /NoSplash
windows_name() { echo "Z:$(realpath "$1" | tr / '\\')"; }
/usr/lib/wine/wine64 cscript //nologo "$(windows_name "$root/bench/automation_lines.vbs")" \
    "$(windows_name "$work/first.txt")" "$(windows_name "$work/second.txt")" >"$work/out.txt" 2>&1
tr -d '\r' <"$work/out.txt"
