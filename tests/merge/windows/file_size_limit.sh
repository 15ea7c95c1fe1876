#!/usr/bin/env bash
# Runs a Windows test program under a file size limit, with the signal that a
# process gets past it ignored, so that its writes fail instead; the program
# learns the limit from LUMARO_TEST_FILE_SIZE_LIMIT_KB. The prefix's
# wineserver starts first, outside the limit, since it writes the registry.
# Usage: file_size_limit.sh KIB RUNNER LOADER PREFIX ARCH program.exe [args...]
set -euo pipefail
limit=$1
shift
# The test's window needs a display; without one it is skipped (status 77).
if [ -z "${DISPLAY:-}" ]; then
    echo "skipped: no display"
    exit 77
fi
prefix=$(realpath -m "$3")
# Status 2 means a server already runs for the prefix (another test started
# it, outside the limit too); that one serves this program as well.
WINEPREFIX="$prefix" wineserver -p10 || [ $? -eq 2 ]
export LUMARO_TEST_FILE_SIZE_LIMIT_KB=$limit
trap '' XFSZ
ulimit -f "$limit"
exec "$@"
