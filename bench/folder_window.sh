#!/usr/bin/env bash
# The folder comparison window under Wine, on the pairs of trees of
# bench/folder_compare.sh (two copies of a real tree; two folders of 100,000
# small files): for each pair, the time from Refresh to the first rows on
# screen and to the end of the comparison, next to lumaro-diff.exe -r on the
# same pair in the same run; then, on the flat pair (100,000 rows in the
# list), the repaint time of a page down, of a jump to the end (where a
# thumb drag ends) and of a jump back to the top. The targets: first rows
# within 0.5 s, the whole comparison within 1.2 x lumaro-diff's time, every
# scroll repaint under 30 ms.
#
# Usage: bench/folder_window.sh [runs]                 (default 3)
#   The pairs come from bench/folder_compare.sh (run it once first); both
#   tools compare as the window does by default (file contents), or by time
#   and size with BENCH_QUICK=1. Builds Release x86_64 into
#   build/bench-window-win64 and runs on an Xvfb of its own.
# Environment: BENCH_WIN_BUILD_DIR, BENCH_WORK_DIR (the pairs' folder,
#   default /tmp/lumaro-folder-bench), BENCH_QUICK.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
build=${BENCH_WIN_BUILD_DIR:-$root/build/bench-window-win64}
work=${BENCH_WORK_DIR:-/tmp/lumaro-folder-bench}
quick=${BENCH_QUICK:-0}
loader=/usr/lib/wine/wine64
for pair in tree flat; do
  [ -f "$work/$pair/ready" ] || { echo "no pair $work/$pair: run bench/folder_compare.sh once"; exit 1; }
done

nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
  -DLUMARO_TESTS=OFF -DLUMARO_BENCH=OFF -DLUMARO_WINDOWS_BENCH=ON >/dev/null
nice ninja -C "$build" -j2 lumaro lumaro-diff folder_window_probe >/dev/null
lumaro_exe=$build/shell/lumaro.exe
diff_exe=$build/tools/lumaro-diff/lumaro-diff.exe
probe=$build/bench/windows/folder_window_probe.exe

scratch=$(mktemp -d)
lumaro=
source "$root/bench/private_display.sh"
cleanup() {
  [ -n "$lumaro" ] && kill "$lumaro" 2>/dev/null
  WINEPREFIX=$build/wineprefix wineserver -k 2>/dev/null || true
  bench_stop_display
  rm -rf "$scratch"
}
trap cleanup EXIT
bench_start_display "$scratch/display"
"$root/tools/wine-run.sh" "$loader" "$build/wineprefix" win64 cmd /c exit >/dev/null 2>&1 || true
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -p 120 || true
# Contents or time and size, for the window as for lumaro-diff.
key='HKCU\Software\Ostrel\Lumaro\1.0'
"$loader" reg add "$key" /v L31 /t REG_DWORD /d $((1 - quick)) /f >/dev/null 2>&1
diff_mode=()
[ "$quick" = 1 ] && diff_mode=(--quick)

source "$root/bench/shell_timing.sh"
# The probe's figure NAME from its output.
figure() { awk -v n="$1" '$1 == n { print $2 }'; }

for pair in tree flat; do
  cd "$work/$pair"
  "$loader" "$lumaro_exe" /NoSplash a b >/dev/null 2>&1 </dev/null &
  lumaro=$!
  # The first comparison (from the command line) warms the caches; the
  # probe's Refreshes are timed.
  for _ in $(seq 600); do
    "$loader" "$probe" 1 >/dev/null 2>&1 && break
    sleep 1
  done
  first=() complete=() diffs=() probe_out=
  for _ in $(seq "$runs"); do
    probe_out=$("$loader" "$probe" 15 | tr -d '\r')
    first+=("$(echo "$probe_out" | figure first_rows)")
    complete+=("$(echo "$probe_out" | figure complete)")
    diffs+=("$(seconds "$loader" "$diff_exe" -r "${diff_mode[@]}" a b)")
  done
  kill "$lumaro" 2>/dev/null
  wait "$lumaro" 2>/dev/null || true
  lumaro=
  first_ms=$(printf '%s\n' "${first[@]}" | median)
  complete_ms=$(printf '%s\n' "${complete[@]}" | median)
  diff_s=$(printf '%s\n' "${diffs[@]}" | median)
  echo "$pair ($(echo "$probe_out" | figure rows) rows, $([ "$quick" = 1 ] && echo quick || echo thorough), medians of $runs):"
  echo "  Refresh to first rows  ${first_ms} ms   (${first[*]})"
  echo "  Refresh to the end     ${complete_ms} ms   (${complete[*]})"
  echo "  lumaro-diff.exe -r     ${diff_s} s   (${diffs[*]})"
  awk -v c="$complete_ms" -v d="$diff_s" 'BEGIN { printf "  window / lumaro-diff:  %.2f\n", c / 1000 / d }'
  if [ "$pair" = flat ]; then
    echo "  scroll repaints, ms (min/median/max of 15, last run):"
    echo "$probe_out" | awk '$1 ~ /^(page_down|to_end|to_top)$/ { print "    " $1 " " $2 }'
  fi
done
