#!/usr/bin/env bash
# lumaro-diff -r where permissions deny a file or a folder: they deny nothing
# to root, so when this runs as root the program runs as nobody, in a Wine
# prefix of nobody's own made here (about 20 seconds). Exits 77 (skipped)
# when root cannot hand the program to nobody.
# Usage: lumaro_diff_folder_permissions_test.sh WINE_LOADER PROGRAM
set -u
source "$(cd "$(dirname "$0")" && pwd)/cli_checks.sh"
loader=$1
program=$2

as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  if ! command -v setpriv >/dev/null || ! "${as_user[@]}" test -r "$program"; then
    echo "skipped: nobody cannot run $program" >&2
    exit 77
  fi
fi

work=$(mktemp -d)
[ "$(id -u)" = 0 ] && chown 65534:65534 "$work"
wine=(env HOME="$work" WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  "$loader")
cleanup() {
  cd /
  "${as_user[@]}" "${wine[@]:0:6}" wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
# The program runs as the user, in the user's own prefix.
tool=("${as_user[@]}" "${wine[@]}" "$program")

if ! "${as_user[@]}" "${wine[@]}" wineboot -i >/dev/null 2>&1; then
  echo "skipped: no Wine prefix could be made for the user" >&2
  exit 77
fi

# A pair of the same size and time whose second file may not be read, and a
# sub-folder of the first tree that may not be listed, with entries after it.
mkdir -p fa/open fb/open fa/locked fb/locked both/one both/two
printf 'one\n' >fa/same.txt
printf 'two\n' >fb/same.txt
printf 'g\n' >fa/open/g
printf 'g\n' >fb/open/g
printf 'x\n' >fb/locked/x
touch -d '2026-01-01 12:00' fa/same.txt fb/same.txt fa/open/g fb/open/g
chmod 000 fb/same.txt fa/locked both/one both/two
[ "$(id -u)" = 0 ] && chown -R 65534:65534 fa fb both

rows=$'1\terror\tfolder\tlocked\\\n2\t-\terror\tlocked\\x\n1\tfolder\tfolder\topen\\\n2\tunchanged\tunchanged\topen\\g\n'
check "denied file and sub-folder, thorough" 2 "$rows"$'1\terror\terror\tsame.txt\n' \
  $'lumaro-diff: An error occurred while processing fa\\locked.\nAccess denied.\nlumaro-diff: The file fb\\same.txt could not be read.\nAccess denied.\n' \
  -r fa fb
# A quick comparison never opens a file.
check "denied file and sub-folder, quick" 2 "$rows"$'1\tunchanged\tunchanged\tsame.txt\n' \
  $'lumaro-diff: An error occurred while processing fa\\locked.\nAccess denied.\n' -r --quick fa fb
check "both folders denied" 2 '' \
  $'lumaro-diff: An error occurred while processing both/one.\nAccess denied.\nlumaro-diff: An error occurred while processing both/two.\nAccess denied.\n' \
  -r both/one both/two

finish_checks
