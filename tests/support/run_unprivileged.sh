#!/usr/bin/env bash
# Runs a test program as a user that permissions apply to: as it is when
# this is not root, else as nobody. Exits 77 (skipped) when root cannot hand
# the program to nobody, for example in a folder nobody may not enter.
# Usage: run_unprivileged.sh PROGRAM [ARGS...]
set -u
if [ "$(id -u)" != 0 ]; then
  exec "$@"
fi
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if ! command -v setpriv >/dev/null || ! "${as_nobody[@]}" test -x "$1"; then
  echo "skipped: nobody cannot run $1" >&2
  exit 77
fi
exec "${as_nobody[@]}" "$@"
