#!/usr/bin/env bash
# Builds Lumaro for Windows and starts it under Wine; arguments go to
# lumaro.exe (for example two file names). Installs whatever is missing first.
# Without an X display, Lumaro runs on a virtual one (Xvfb) until it exits.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

if [ -z "${DISPLAY:-}" ]; then
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  read -r -t 30 number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
  echo "No X display: Lumaro runs on the virtual display $DISPLAY."
fi

# The 64-bit build is the one we ship: every machine we test on runs it.
dir=build/win64 toolchain=x86_64 loader=/usr/lib/wine/wine64 arch=win64
cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-$toolchain-w64-mingw32.cmake" >/dev/null
ninja -C "$dir" lumaro
tools/wine-run.sh "$loader" "$PWD/$dir/wineprefix" "$arch" "$dir/shell/lumaro.exe" "$@"
