#!/usr/bin/env bash
# How long the file comparison window takes to show a big comparison, next
# to lumaro-diff.exe on the same pair under the same Wine.
#  - lumaro-diff.exe --brief -w FIRST SECOND (the options a window
#    compares with by default), wall time (median of N runs);
#  - lumaro.exe /NoSplash FIRST SECOND: wall time from the start until the
#    window has painted its panels and gone idle (the Wine process uses no
#    processor time for 0.3 s; the time reported is its last busy moment,
#    watched by bench/busy_until.py);
#  - Refresh (F5) in that window, measured the same way from the key press.
#
# Usage: bench/window_open.sh [runs [pair]]   (defaults 3, code-1000000-0.1pct)
#   The pair comes from bench/run.sh's data (build/bench/bench/data; run
#   `bench/run.sh --only PAIR --runs 1` once to make it). Builds Release
#   x86_64 into build/bench-win64 and runs on an Xvfb of its own.
# Environment: BENCH_WIN_BUILD_DIR overrides build/bench-win64;
#   BENCH_DATA overrides the data folder; BENCH_SHOT=FILE keeps a screenshot.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_WIN_BUILD_DIR:-$root/build/bench-win64}
data=${BENCH_DATA:-$root/build/bench/bench/data}
loader=/usr/lib/wine/wine64
prefix=$build/wineprefix
runs=${1:-3}
pair=${2:-code-1000000-0.1pct}
[ -f "$data/$pair.a.txt" ] || { echo "no pair $data/$pair.a.txt: run bench/run.sh --only $pair --runs 1"; exit 1; }

# A tree configured before (e.g. build/win64) is built as it is.
[ -f "$build/CMakeCache.txt" ] || nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" >/dev/null
nice ninja -C "$build" -j2 lumaro.exe lumaro-diff.exe >/dev/null

work=$(mktemp -d)
lumaro=
source "$root/bench/private_display.sh"
cleanup() {
  [ -n "$lumaro" ] && kill "$lumaro" 2>/dev/null
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  bench_stop_display
  rm -rf "$work"
}
trap cleanup EXIT
bench_start_display "$work/display"
# Prepares the prefix (fonts, unmanaged windows) and keeps its server running.
"$root/tools/wine-run.sh" "$loader" "$prefix" win64 cmd /c exit >/dev/null 2>&1 || true
export WINEPREFIX=$prefix WINEDEBUG=-all
WINEPREFIX=$prefix wineserver -p 60 || true

cp "$data/$pair.a.txt" "$work/first.txt"
cp "$data/$pair.b.txt" "$work/second.txt"
cd "$work"

now() { date +%s.%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Seconds from `start` to the last moment the process was seen busy, once it
# has used no processor time for 0.3 s.
busy_until() {  # start
  python3 "$root/bench/busy_until.py" "$lumaro" "$1" 0.3
}

diff_times=()
for _ in $(seq "$runs"); do
  start=$(now)
  "$loader" "$build/tools/lumaro-diff/lumaro-diff.exe" --brief -w first.txt second.txt \
    >/dev/null || true
  diff_times+=("$(awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')")
done

open_times=()
refresh_times=()
for i in $(seq "$runs"); do
  start=$(now)
  "$loader" "$build/shell/lumaro.exe" /NoSplash first.txt second.txt >/dev/null 2>&1 </dev/null &
  lumaro=$!
  # Nothing else polls meanwhile: the machine's processors are all the
  # program's, as they are lumaro-diff.exe's.
  open_times+=("$(busy_until "$start")")
  main=$(xdotool search --onlyvisible --name '^Lumaro - ' 2>/dev/null | head -1) || true
  [ -n "$main" ] || { echo "lumaro.exe showed no comparison window"; exit 1; }
  if [ "$i" = 1 ] && [ -n "${BENCH_SHOT:-}" ]; then
    import -window root -display "$DISPLAY" "$BENCH_SHOT"
  fi
  xdotool windowfocus --sync "$main"
  start=$(now)
  xdotool key F5
  refresh_times+=("$(busy_until "$start")")
  kill "$lumaro" 2>/dev/null
  wait "$lumaro" 2>/dev/null || true
  lumaro=
done

diff_median=$(printf '%s\n' "${diff_times[@]}" | median)
open_median=$(printf '%s\n' "${open_times[@]}" | median)
refresh_median=$(printf '%s\n' "${refresh_times[@]}" | median)
echo "$pair, medians of $runs runs under Wine:"
echo "  lumaro-diff.exe          ${diff_median} s   (${diff_times[*]})"
echo "  lumaro.exe shown         ${open_median} s   (${open_times[*]})"
echo "  Refresh (F5)             ${refresh_median} s   (${refresh_times[*]})"
awk -v o="$open_median" -v d="$diff_median" 'BEGIN { printf "  window / lumaro-diff.exe: %.2f\n", o / d }'
