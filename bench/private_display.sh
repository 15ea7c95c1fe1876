# Sourced by the Windows benchmarks: an Xvfb of their own, on a display
# number Xvfb picks itself and writes to fd 3.
# bench_start_display FILE: starts it and exports DISPLAY; FILE receives
# the number. bench_stop_display ends it (when it was started).
bench_xvfb=
bench_start_display() {
  local display_file=$1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  bench_xvfb=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  DISPLAY=:$(head -n 1 "$display_file")
  export DISPLAY
}

bench_stop_display() {
  if [ -n "$bench_xvfb" ]; then
    kill "$bench_xvfb" 2>/dev/null || true
  fi
  bench_xvfb=
}
