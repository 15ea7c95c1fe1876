#!/usr/bin/env bash
# End-to-end checks of lumaro-diff -r where folders or files cannot be read:
# rows, messages and exit statuses, as the Windows build prints them under
# Wine. The tests run as an administrator, whom no permission stops, so what
# cannot be read here is a file held open without sharing by another program
# and folders whose paths are longer than the ANSI functions take (the
# permission cases run in lumaro_diff_folder_permissions_test.sh).
# Usage: lumaro_diff_folder_test.sh HOLDER EMULATOR... PROGRAM
# HOLDER is hold_file_open.exe, run through the same emulator.
set -u
source "$(cd "$(dirname "$0")" && pwd)/cli_checks.sh"
holder=$1
shift
tool=("$@")
emulator=("${@:1:$#-1}")

work=$(mktemp -d)
holder_pid=
cleanup() {
  touch "$work/release"
  [ -n "$holder_pid" ] && { wait "$holder_pid" 2>/dev/null || kill "$holder_pid" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1

# ---- A file held open by another program --------------------------------------
# Same size and time, other bytes: only reading tells them apart.
mkdir -p fa/open fb/open
put fa/same.txt 'one\n'
put fb/same.txt 'two\n'
put fa/open/g 'g\n'
put fb/open/g 'g\n'
touch -d '2026-01-01 12:00' fa/same.txt fb/same.txt fa/open/g fb/open/g

"${emulator[@]}" "$holder" 'fb\same.txt' release >held 2>&1 &
holder_pid=$!
for _ in $(seq 1 300); do
  grep -q held held 2>/dev/null && break
  sleep 0.1
done
if grep -q held held; then
  check "held file, thorough" 2 $'1\tfolder\tfolder\topen\\\n2\tunchanged\tunchanged\topen\\g\n1\terror\terror\tsame.txt\n' \
    $'lumaro-diff: The file fb\\same.txt could not be read.\nSharing violation.\n' -r fa fb
  # A quick comparison never opens a file: same size and time are unchanged.
  check "held file, quick" 0 $'1\tfolder\tfolder\topen\\\n2\tunchanged\tunchanged\topen\\g\n1\tunchanged\tunchanged\tsame.txt\n' \
    '' -r --quick fa fb
else
  fail "the helper could not hold fb/same.txt: $(cat held)"
fi
touch release
wait "$holder_pid"
holder_pid=

# ---- Folders that cannot be listed -----------------------------------------------
# A folder name long enough that its search path exceeds MAX_PATH from the
# absolute path of ta, but not from the relative path tb.
length=$((266 - ${#work}))
[ "$length" -gt 250 ] && length=250
long=$(head -c "$length" /dev/zero | tr '\0' L)
mkdir -p "ta/$long" "tb/$long" ta/open tb/open
put "ta/$long/inside" 'i\n'
put "tb/$long/inside" 'i\n'
put ta/open/g 'g\n'
put tb/open/g 'g\n'
touch -d '2026-01-01 12:00' "ta/$long/inside" "tb/$long/inside" ta/open/g tb/open/g

# The walk of ta skips the folder it cannot list and goes on: open\g is
# unchanged, not inserted. What tb holds in that folder is unknown on the
# first side: an error, not an insertion.
check "unlistable sub-folder" 2 \
  "1"$'\t'"error"$'\t'"folder"$'\t'"$long"$'\\\n'"2"$'\t'"-"$'\t'"error"$'\t'"$long"$'\\inside\n1\tfolder\tfolder\topen\\\n2\tunchanged\tunchanged\topen\\g\n' \
  "lumaro-diff: An error occurred while processing $work/ta\\$long."$'\nFile name is too long.\n' -r "$work/ta" tb
check "both folders unlistable" 2 '' \
  "lumaro-diff: An error occurred while processing $work/ta/$long."$'\nFile name is too long.\n'"lumaro-diff: An error occurred while processing $work/tb/$long."$'\nFile name is too long.\n' \
  -r "$work/ta/$long" "$work/tb/$long"

# ---- Paths that name no folder -------------------------------------------------
check "-r given a file" 2 $'1\t-\tfolder\topen\\\n2\t-\tinserted\topen\\g\n' \
  $'lumaro-diff: fa/same.txt is not a folder.\n' -r fa/same.txt fb --ignore=*.txt
check "neither folder found" 2 '' \
  $'lumaro-diff: The folder nowhere could not be found.\nlumaro-diff: The folder nowhere2 could not be found.\n' \
  -r nowhere nowhere2

finish_checks
