#!/usr/bin/env bash
# Runs a Windows program under Wine in the build tree's private prefix.
# Usage: wine-run.sh LOADER PREFIX ARCH program.exe [args...]
set -euo pipefail
loader=$1 prefix=$(realpath -m "$2") arch=$3
shift 3
export WINEPREFIX="$prefix" WINEARCH="$arch" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$prefix"
  "$loader" wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
fi
"$(dirname "$0")/add-wine-fonts.sh" "$prefix"
# Test windows come and go by the hundred on a display without a window
# manager; Wine would wait two seconds for one each time a managed window is
# hidden. Leave every window unmanaged in this prefix.
if [ ! -f "$prefix/.unmanaged-windows" ]; then
  "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  wineserver -w || true
  touch "$prefix/.unmanaged-windows"
fi
exec "$loader" "$@"
