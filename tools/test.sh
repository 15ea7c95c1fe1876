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
started=$SECONDS
step() { echo; echo "=== [$((SECONDS - started)) s] $*"; }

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

configure_and_build() {  # dir, cmake args... [-- ninja targets...]
  local dir=$1; shift
  local args=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
  [ $# -gt 0 ] && shift && targets=("$@")
  cmake -S "$root" -B "$dir" -G Ninja -DLUMARO_WERROR=ON "${args[@]}" >/dev/null
  ninja -C "$dir" -j "$jobs" "${targets[@]}"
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

step "code style (.clang-format)"
# Every C++ source keeps the one style; clang-format names what it would change.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t sources < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if clang-format --dry-run --Werror "${sources[@]}" 2>"$log"; then
  echo "${#sources[@]} sources keep the style."
else
  grep -E '^[^ ].*(error|warning):' "$log" | cut -d: -f1 | sort -u | sed 's/^/unformatted: /'
  echo "Format them with: clang-format -i FILE..."
  failed+=("code style")
fi

step "native build and tests"
configure_and_build build/native -DCMAKE_BUILD_TYPE=Release
run_ctest native build/native

step "native tests under AddressSanitizer and UndefinedBehaviorSanitizer"
configure_and_build build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARO_SANITIZE=ON -DLUMARO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest sanitize build/sanitize

step "fuzz target (short run)"
# Only the fuzz target: the libraries it does not reach are built above.
CC=clang CXX=clang++ configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARO_FUZZ=ON \
  -DLUMARO_TESTS=OFF -DLUMARO_SANITIZE=ON -DLUMARO_BENCH=OFF -- compare_texts_fuzzer
run_ctest fuzz build/fuzz

step "Windows 64-bit build (the one we ship), tests under Wine"
configure_and_build build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake
start_display
run_ctest win64 build/win64

step "Windows 32-bit build"
# Some kernels run no 32-bit code at all: there only the programs are built
# (warning-free), since their tests could not run.
if timeout 20 /usr/lib/wine/wine --version >/dev/null 2>&1; then
  configure_and_build build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake
  run_ctest win32 build/win32
else
  configure_and_build build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake \
    -DLUMARO_TESTS=OFF -- lumaro lumaro-diff
  echo "This kernel cannot run 32-bit programs: lumaro.exe and lumaro-diff.exe were built, no tests run."
fi

wineserver -k >/dev/null 2>&1 || true
echo
echo "Total: ${total_passed} passed, ${total_failed} failed, in $((SECONDS - started)) s"
if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All test runs passed."
