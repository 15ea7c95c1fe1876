#!/usr/bin/env bash
# Benchmark of a file comparison whose two files are each one long line.
#  1. long_line_bench (bench/long_line_bench.cpp) in the stand-in view the
#     window tests use: End, Home and a page of horizontal scrolling, timed
#     from the action to the end of the repaint, for each size.
#  2. The real window: lumaro.exe opens a pair of the largest size, End, Home
#     and End again are pressed with xdotool; for each step the processor
#     time the Wine process running lumaro.exe used and its peak memory
#     (VmHWM) so far.
#
# Usage: bench/long_line.sh [repetitions [megabytes...]]    (defaults 3, 20 200)
#   Builds Release x86_64 (mingw-w64) with -DLUMARO_WINDOWS_BENCH=ON and runs
#   everything under wine64 on an Xvfb of its own, in the build tree's prefix.
# Environment: BENCH_WIN_BUILD_DIR overrides build/bench-win64;
#   BENCH_SKIP_PANELS=1 leaves out step 1, BENCH_SKIP_WINDOW=1 step 2;
#   BENCH_SHOT=FILE keeps a screenshot of the real window after End.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_WIN_BUILD_DIR:-$root/build/bench-win64}
loader=/usr/lib/wine/wine64
prefix=$build/wineprefix
repetitions=${1:-3}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(20 200)
largest=$(printf '%s\n' "${sizes[@]}" | sort -n | tail -1)

nice cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
  -DLUMARO_WINDOWS_BENCH=ON >/dev/null
nice ninja -C "$build" -j2 long_line_bench lumaro.exe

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
run() { "$root/tools/wine-run.sh" "$loader" "$prefix" win64 "$@"; }

[ "${BENCH_SKIP_PANELS:-0}" = 1 ] || run "$build/bench/windows/long_line_bench.exe" "$repetitions" "${sizes[@]}"
[ "${BENCH_SKIP_WINDOW:-0}" = 1 ] && exit 0

# The window's own memory: two files of the largest size.
win_path() { echo "Z:${1//\//\\}"; }
run "$build/bench/windows/long_line_bench.exe" --write "$(win_path "$work/first.txt")" \
  "$(win_path "$work/second.txt")" "$largest"
files_mb=$(( ($(stat -c %s "$work/first.txt") + $(stat -c %s "$work/second.txt")) / 1000000 ))

hwm_mb() { awk '/^VmHWM:/ { printf "%d", $2 / 1000 }' "/proc/$lumaro/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$lumaro/stat"; }
hz=$(getconf CLK_TCK)
now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
# Waits until the process uses at most 2 ticks in a second (an idle window
# under Wine uses about one), then prints the wall time since `start`
# (settling second included) and the processor time used since `from`
# (ticks) up to the last busy second.
settle() {  # start from
  local prev cur
  prev=$(ticks)
  while sleep 1; cur=$(ticks); [ $((cur - prev)) -gt 2 ]; do prev=$cur; done
  awk -v t=$((prev - $2)) -v hz="$hz" -v w="$(seconds_since "$1")" \
    'BEGIN { printf "within %s s, %.2f s of processor time", w, t / hz }'
}

cd "$work"
start=$(now)
WINEPREFIX=$prefix WINEDEBUG=-all "$loader" "$build/shell/lumaro.exe" /NoSplash first.txt second.txt \
  >/dev/null 2>&1 </dev/null &
lumaro=$!
main=
for _ in $(seq 600); do
  main=$(xdotool search --onlyvisible --name '^Lumaro - ' 2>/dev/null | head -1) && [ -n "$main" ] && break
  sleep 0.2
done
[ -n "$main" ] || { echo "lumaro.exe showed no comparison window"; exit 1; }
echo "lumaro.exe, two files of $largest MB ($files_mb MB together):"
echo "  opened, compared and shown $(settle "$start" 0); peak memory $(hwm_mb) MB"
xdotool windowfocus --sync "$main"
for key in End Home End; do
  start=$(now)
  from=$(ticks)
  xdotool key "$key"
  echo "  $key: done $(settle "$start" "$from"); peak memory $(hwm_mb) MB"
  if [ "$key" = End ] && [ -n "${BENCH_SHOT:-}" ]; then
    import -window root -display "$DISPLAY" "$BENCH_SHOT"
  fi
done
kill "$lumaro" 2>/dev/null
wait "$lumaro" 2>/dev/null || true
lumaro=
