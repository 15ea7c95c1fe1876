#!/usr/bin/env bash
# Runs the copy tests that need file systems of their own: a 1 MiB one that
# fills up, and a read-only one holding a file. Mounting needs root; without
# it the test is skipped (exit 77).
# Usage: copy_volumes_test.sh TEST_EXE RUNNER...   (RUNNER: wine-run.sh and its arguments)
set -euo pipefail
test_exe=$1
shift
if [ "$(id -u)" != 0 ]; then
    echo "skipped: mounting file systems needs root"
    exit 77
fi
work=$(mktemp -d /tmp/lumaro-copy-volumes.XXXXXX)
small=$work/small
read_only=$work/read-only
mkdir -p "$small" "$read_only"
cleanup() {
    mountpoint -q "$small" && umount "$small"
    mountpoint -q "$read_only" && umount "$read_only"
    rm -rf "$work"
}
trap cleanup EXIT
if ! mount -t tmpfs -o size=1m tmpfs "$small" 2>/dev/null; then
    echo "skipped: no tmpfs can be mounted here"
    exit 77
fi
mount -t tmpfs -o size=1m tmpfs "$read_only"
printf 'old' >"$read_only/old.txt"
mount -o remount,ro "$read_only"

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
LUMARO_SMALL_VOLUME=$(windows_path "$small") LUMARO_READ_ONLY_VOLUME=$(windows_path "$read_only") \
    "$@" "$test_exe" --gtest_brief=1 --gtest_filter='CopyOntoVolumeTest.*'
