#!/usr/bin/env bash
# Builds Lumaro every way we ship or test it and runs every test:
#   native (Release), native under AddressSanitizer + UBSan, the fuzz target
#   (a short run), and the Windows builds under Wine in private prefixes.
# Installs whatever is missing first. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

bash tools/install-deps.sh

failed=()
total_passed=0
total_failed=0
log=$(mktemp)
trap 'rm -f "$log"; stop_display' EXIT
step() { echo; echo "=== $*"; }

# Windows tests create real windows: give Wine an X server of its own.
xvfb_pid=
start_display() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number
  read -r -t 30 number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
}
stop_display() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

configure_and_build() {  # dir, cmake args...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja -DLUMARO_WERROR=ON "$@" >/dev/null
  ninja -C "$dir" -j "$jobs"
}

run_ctest() {  # name, dir
  local status=0
  ctest --test-dir "$2" --output-on-failure -j "$jobs" --timeout 1800 2>&1 | tee "$log" || status=$?
  [ $status -eq 0 ] || failed+=("$1")
  # ctest's summary: "N% tests passed, F tests failed out of T"
  local summary
  summary=$(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -n "$summary" ]; then
    local f t
    f=$(echo "$summary" | awk '{print $1}')
    t=$(echo "$summary" | awk '{print $6}')
    total_failed=$((total_failed + f))
    total_passed=$((total_passed + t - f))
  else
    failed+=("$1 (no test summary)")
  fi
}

step "native build and tests"
configure_and_build build/native -DCMAKE_BUILD_TYPE=Release
run_ctest native build/native

step "native tests under AddressSanitizer and UndefinedBehaviorSanitizer"
configure_and_build build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARO_SANITIZE=ON -DLUMARO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest sanitize build/sanitize

step "fuzz target (short run)"
CC=clang CXX=clang++ configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARO_FUZZ=ON \
  -DLUMARO_TESTS=OFF -DLUMARO_SANITIZE=ON -DLUMARO_BENCH=OFF
run_ctest fuzz build/fuzz

step "Windows 64-bit build, tests under Wine"
configure_and_build build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake
start_display
run_ctest win64 build/win64

step "Windows 32-bit build (the one we ship)"
configure_and_build build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake
# Some kernels run no 32-bit code at all; the 32-bit tests then only build.
if timeout 20 /usr/lib/wine/wine --version >/dev/null 2>&1; then
  run_ctest win32 build/win32
else
  echo "This kernel cannot run 32-bit programs: the 32-bit tests were built, not run."
fi

wineserver -k >/dev/null 2>&1 || true
echo
echo "Total: ${total_passed} passed, ${total_failed} failed"
if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All test runs passed."
