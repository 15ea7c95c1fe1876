#!/usr/bin/env bash
# Builds Lumaro for Windows and starts it under Wine.
# Until the windowed program exists this shows lumaro-diff's help.
# Installs whatever is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake >/dev/null
ninja -C build/win32 lumaro-diff
if timeout 20 /usr/lib/wine/wine --version >/dev/null 2>&1; then
  exec tools/wine-run.sh wine "$PWD/build/win32/wineprefix" win32 build/win32/tools/lumaro-diff/lumaro-diff.exe --help
fi
# Kernels without 32-bit support run the 64-bit build instead.
cmake -S . -B build/win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake >/dev/null
ninja -C build/win64 lumaro-diff
exec tools/wine-run.sh /usr/lib/wine/wine64 "$PWD/build/win64/wineprefix" win64 \
  build/win64/tools/lumaro-diff/lumaro-diff.exe --help
