#!/usr/bin/env bash
# End-to-end checks of lumaro-diff: exit statuses, exact --blocks output and
# messages, and unified diffs that GNU patch applies byte for byte.
# Usage: lumaro_diff_cli_test.sh VERSION PROGRAM [PROGRAM ARGS...]
# PROGRAM may be an emulator followed by the Windows executable; standard
# error is compared without CRs so that either build passes.
set -u
source "$(cd "$(dirname "$0")" && pwd)/cli_checks.sh"
version=$1
shift
tool=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# The system's words for a file that is not there and for a name too long
# (Wine's, in the Windows build).
if [ "$#" -gt 1 ]; then
  not_found='File not found'
  name_too_long='File name is too long'
else
  not_found='No such file or directory'
  name_too_long='File name too long'
fi

# ---- Blocks, statuses and messages ------------------------------------------
put abc 'A\nB\nC\n'
put abc2 'A\nB\nC\n'
put axc 'A\nX\nC\n'
put upper 'Hello\nWORLD\n'
put lower 'hello\nworld\n'
put crlf 'a b\r\nc\td\r\n'
put lf 'ab\ncd\n'
put tabbed 'x\ty\nz\n'
put spaced 'x   y\nz\n'
put empty ''
put empty2 ''
put lone_cr 'a\rb\n'
put bytes1 'ab\\\tcd\r\n'
put bytes2 'aB\001"d'
mkdir folder

check "one changed line" 1 $'unchanged 0 0 1 1\nchanged 1 1 1 1\nunchanged 2 2 1 1\n' '' --blocks abc axc
check "absolute paths" 1 $'unchanged 0 0 1 1\nchanged 1 1 1 1\nunchanged 2 2 1 1\n' '' \
  --blocks "$work/abc" "$work/axc"
check "identical files" 0 $'unchanged 0 0 3 3\n' '' --blocks abc abc2
check "identical files, unified" 0 '' '' abc abc2
check "identical files, brief" 0 '' '' --brief abc abc2
check "empty files" 0 '' '' --blocks empty empty2
check "different files, brief" 1 $'Files abc and axc differ\n' '' --brief abc axc
touch -d '2026-01-01 12:00:00 UTC' abc
# A file that is not there is an error, as in GNU diff, unless -N compares it
# as empty; one that is there but cannot be read is always an error. Either
# way the message names the file and gives the system's reason.
check "first file missing" 2 '' "lumaro-diff: missing: $not_found"$'\n' --blocks missing abc
check "both files missing" 2 '' "lumaro-diff: missing: $not_found"$'\n'"lumaro-diff: missing2: $not_found"$'\n' \
  missing missing2
check "-N: first file missing" 1 $'inserted 0 0 0 3\n' '' --blocks -N missing abc
check "--new-file: second file missing, unified" 1 $'--- abc\t2026-01-01 12:00:00.000000000 +0000\n+++ missing\t1970-01-01 00:00:00.000000000 +0000\n@@ -1,3 +0,0 @@\n-A\n-B\n-C\n' \
  '' abc missing --new-file
check "-N: both files missing" 2 '' "lumaro-diff: missing: $not_found"$'\n'"lumaro-diff: missing2: $not_found"$'\n' \
  -N missing missing2
put 'жук.txt' 'A\nB\nC\n'
check "a name outside the system's code page" 0 '' '' жук.txt abc2
long_name=$(printf 'n%.0s' $(seq 300))
check "name too long" 2 '' "lumaro-diff: $long_name: $name_too_long"$'\n' -N abc "$long_name"
if [ "${#tool[@]}" -eq 1 ]; then
  check "path through a file" 2 '' $'lumaro-diff: abc/x: Not a directory\n' -N abc/x abc
  # Permissions deny nothing to root: run as nobody where that is possible.
  put denied 'secret\n'
  chmod 000 denied
  as_user=()
  if [ "$(id -u)" = 0 ] && setpriv --reuid=65534 --regid=65534 --clear-groups test -x "${tool[0]}" 2>/dev/null; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  if [ "$(id -u)" != 0 ] || [ "${#as_user[@]}" -gt 0 ]; then
    chmod 777 "$work"
    saved_tool=("${tool[@]}")
    tool=("${as_user[@]}" "${saved_tool[@]}")
    check "unreadable file" 2 '' $'lumaro-diff: denied: Permission denied\n' -N abc denied
    check "unreadable file, brief" 2 '' $'lumaro-diff: denied: Permission denied\n' --brief denied abc
    tool=("${saved_tool[@]}")
  else
    echo "note: unreadable-file cases skipped (root, and no way to run as another user)"
  fi
fi
check "case differs" 1 $'changed 0 0 2 2\n' '' --blocks upper lower
check "-i" 0 $'unchanged 0 0 2 2\n' '' --blocks -i upper lower
check "blanks and CR LF differ" 1 $'changed 0 0 2 2\n' '' --blocks crlf lf
check "-w: CR LF against LF" 0 $'unchanged 0 0 2 2\n' '' --blocks -w crlf lf
check "--ignore-all-space alone keeps line ends" 1 $'changed 0 0 2 2\n' '' --blocks --ignore-all-space crlf lf
check "tabs as they are" 1 $'changed 0 0 1 1\nunchanged 1 1 1 1\n' '' --blocks tabbed spaced
check "--expand-tabs" 0 $'unchanged 0 0 2 2\n' '' --blocks --expand-tabs=4 tabbed spaced
check "--chars --blocks" 1 $'unchanged 0 0 2 2\nchanged 2 2 1 1\nunchanged 3 3 3 3\n' '' --chars --blocks abc axc
check "--chars listing" 1 $'changed 1 1 4 3\n-"b\\\\\\tc"\n+"B\\x01\\""\nremoved 6 5 2 0\n-"\\r\\n"\n' '' \
  --chars bytes1 bytes2
check "not a regular file" 2 '' $'lumaro-diff: folder: not a regular file\n' folder abc
check "lone CR refused by the unified form" 2 '' \
  $'lumaro-diff: lone_cr: line 1 ends in a lone CR or in LF CR, which a unified diff cannot carry; use --blocks\n' \
  lone_cr abc
check "lone CR in --blocks" 1 $'changed 0 0 2 3\n' '' --blocks lone_cr abc
check "unknown option" 2 '' $'lumaro-diff: unknown option \'--bogus\'\nTry \'lumaro-diff --help\'.\n' \
  --bogus abc axc
check "missing operand" 2 '' $'lumaro-diff: missing operand after \'abc\'\nTry \'lumaro-diff --help\'.\n' abc
check "bad context length" 2 '' $'lumaro-diff: invalid context length \'x\'\nTry \'lumaro-diff --help\'.\n' \
  -U x abc axc
check "version" 0 "lumaro-diff (Lumaro) $version"$'\n' '' --version

"${tool[@]}" --help >out 2>err
[ $? = 0 ] && grep -q '^Usage: lumaro-diff' out && [ ! -s err ] || fail "--help"

# Output that cannot be written is an error, not a difference.
if [ -w /dev/full ]; then
  "${tool[@]}" abc axc >/dev/full 2>err
  status=$?
  [ "$status" = 2 ] && grep -q '^lumaro-diff: write error' err || fail "write error: status $status, $(cat err)"
fi

# ---- Unified diffs through GNU patch -----------------------------------------
# roundtrip NAME FIRST SECOND [OPTIONS...]: writes the two texts (printf %b
# escapes) to files first and second and checks them as patch_check does.
roundtrip() {
  put first "$2"
  put second "$3"
  cp second expected
  patch_check "$1" "${@:4}"
}

# patch_check NAME [OPTIONS...]: the unified output for files first and
# second, applied by patch without fuzz or offsets, turns first into file
# expected byte for byte.
patch_check() {
  local name=$1 status
  shift
  "${tool[@]}" "$@" first second >diff 2>err
  status=$?
  [ "$status" = 1 ] || { fail "$name: exit status $status"; return; }
  [ ! -s err ] || fail "$name: unexpected message: $(cat err)"
  rm -f patched
  if ! patch -F0 -o patched first -i diff >patch.log 2>&1; then
    fail "$name: patch failed: $(cat patch.log)"
  elif grep -qE 'offset|fuzz|Hunk' patch.log; then
    fail "$name: patch had to adjust: $(cat patch.log)"
  elif ! cmp -s patched expected; then
    fail "$name: patched file differs from the expected file"
  fi
}

# like_gnu NAME OPTIONS...: after the two header lines, the unified output for
# files first and second is exactly GNU diff's (for pairs without ambiguous
# alignments, so that both programs must find the same changes).
like_gnu() {
  local name=$1
  shift
  "${tool[@]}" "$@" first second >ours
  diff "$@" first second >gnu
  # Each name ends with a tab and the file's time in UTC, as diff -u writes
  # them with TZ=UTC (the Windows build knows whole seconds only).
  local stamp='[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{9} \+0000'
  head -n 2 ours | grep -qxE -e "--- first	$stamp" || fail "$name: first header: $(head -n 1 ours)"
  head -n 2 ours | grep -qxE -e "\+\+\+ second	$stamp" || fail "$name: second header: $(sed -n 2p ours)"
  cmp -s <(tail -n +3 ours) <(tail -n +3 gnu) || fail "$name: hunks differ from diff -u:
$(diff <(tail -n +3 ours) <(tail -n +3 gnu) | head -20)"
}

roundtrip "CR LF lines" 'a\r\nb\r\nc\r\n' 'a\r\nX\r\nc\r\nd\r\n'
like_gnu "CR LF lines" -U 3
roundtrip "line ends changed" 'a\r\nb\nc\r\n' 'a\nb\nc\r\nd\n'
like_gnu "line ends changed" -U 1
roundtrip "no final newline in first" 'a\nb\nc' 'a\nb\nc\nd\n'
like_gnu "no final newline in first" -U 3
roundtrip "no final newline in second" 'a\nb\nc\n' 'a\nB\nc'
like_gnu "no final newline in second" -U 3
roundtrip "no final newline in either" 'a\nb' 'a\nc'
like_gnu "no final newline in either" -U 3
roundtrip "insert at start" 'b\nc\nd\ne\n' 'a\nb\nc\nd\ne\n'
like_gnu "insert at start" -U 3
roundtrip "insert at start, -U 0" 'b\nc\nd\ne\n' 'a\nb\nc\nd\ne\n' -U 0
like_gnu "insert at start, -U 0" -U 0
roundtrip "delete at end" 'a\nb\nc\nd\ne\n' 'a\nb\nc\n'
roundtrip "delete at end, -U0" 'a\nb\nc\nd\ne\n' 'a\nb\nc\n' -U0
like_gnu "delete at end, -U0" -U 0
roundtrip "empty first file" '' 'a\nb\n'
like_gnu "empty first file" -U 3
roundtrip "emptied second file" 'a\nb\n' ''
like_gnu "emptied second file" -U 3
roundtrip "lines keep their tabs under --expand-tabs" 'a\tb\nold\n\tc\n' 'a\tb\nnew\n\tc\n' --expand-tabs=4
# Under ignore options the context comes from the first file, so patch
# applies to it and keeps its ignored differences.
put first 'A\nb\nC\nD\n'
put second 'a\nX\nc\nD\n'
put expected 'A\nX\nC\nD\n'
patch_check "-i: context from the first file" -i
roundtrip "--unified=2" 'a\nb\nc\nd\ne\nf\n' 'a\nb\nc\nD\ne\nf\n' --unified=2
like_gnu "--unified=2" -U 2

# A larger pair of unique lines with inserts, deletes and replacements, some
# lines ending in CR LF, the last without a newline.
awk 'BEGIN { for (i = 1; i <= 3000; i++) printf "line %d%s", i, (i % 7 == 0 ? "\r\n" : "\n"); printf "tail" }' >big1
awk 'BEGIN {
  for (i = 1; i <= 3000; i++) {
    if (i % 97 == 0) continue;                             # deleted
    if (i % 89 == 0) { printf "changed %d\n", i; continue }  # replaced
    if (i % 53 == 0) printf "new before %d\n", i;          # inserted
    if (i % 211 == 0) printf "new block %d a\nnew block %d b\n", i, i;
    printf "line %d%s", i, (i % 7 == 0 ? "\r\n" : "\n")
  }
  printf "tail\n" }' >big2
cp big1 first
cp big2 second
cp big2 expected
for context in 0 3 10; do
  patch_check "larger pair, -U $context" -U "$context"
  like_gnu "larger pair, -U $context" -U "$context"
done

# ---- One reading -----------------------------------------------------------
# With --expand-tabs the unified diff shows the bytes that were compared, not
# the file read again afterwards: /proc/self/status, read again, would show
# the memory the comparison took (here over 37 MB) in its VmHWM line.
if [ "${#tool[@]}" -eq 1 ] && [ -r /proc/self/status ]; then
  awk 'BEGIN { for (i = 0; i < 3000000; i++) print "line " i }' >many
  "${tool[@]}" --expand-tabs=8 -U 0 /proc/self/status many >status.diff 2>err
  peak=$(awk '/^-VmHWM:/ { print $2 }' status.diff)
  if [ -z "$peak" ] || [ "$peak" -ge 37000 ]; then
    fail "--expand-tabs output read the file again: VmHWM '$peak' kB, $(cat err)"
  fi
  rm -f many
fi

# ---- Names with spaces ----------------------------------------------------------
# patch takes the file to change from the headers: a name with spaces is read
# whole up to the tab before its time.
put 'my first.txt' 'a\nb\nc\n'
put 'my second.txt' 'a\nB\nc\nd\n'
cp 'my second.txt' expected
"${tool[@]}" 'my first.txt' 'my second.txt' >spaced.diff
if ! patch -p0 -F0 -i spaced.diff >patch.log 2>&1; then
  fail "names with spaces: patch failed: $(cat patch.log)"
elif ! cmp -s 'my first.txt' expected; then
  fail "names with spaces: patch changed the wrong file: $(cat patch.log)"
fi

# ---- Folders (-r) ------------------------------------------------------------
# The Windows build runs the folder comparison job; the host build says it
# cannot. Times are made equal so that quick mode sees the texts' sizes only.
mkdir -p fa/sub fb/sub fa/gone
put fa/same.txt 'one\n'
put fb/same.txt 'one\n'
put fa/sub/changed.c 'x\n'
put fb/sub/changed.c 'y\n'
put fa/removed.txt 'r\n'
put fb/inserted.txt 'i\n'
put fa/gone/file 'g\n'
touch -d '2026-01-01 12:00' fa/same.txt fb/same.txt fa/sub/changed.c fb/sub/changed.c
if [ "${#tool[@]}" -gt 1 ]; then
  check "folders" 1 $'1\tfolder\t-\tgone\\\n2\tremoved\t-\tgone\\file\n1\tremoved\t-\tremoved.txt\n1\t-\tinserted\tinserted.txt\n1\tunchanged\tunchanged\tsame.txt\n1\tfolder\tfolder\tsub\\\n2\tchanged\tchanged\tsub\\changed.c\n' '' -r fa fb
  # Same size, same time: quick mode calls the changed pair unchanged.
  check "folders, quick" 1 $'1\tfolder\t-\tgone\\\n2\tremoved\t-\tgone\\file\n1\tremoved\t-\tremoved.txt\n1\t-\tinserted\tinserted.txt\n1\tunchanged\tunchanged\tsame.txt\n1\tfolder\tfolder\tsub\\\n2\tunchanged\tunchanged\tsub\\changed.c\n' '' -r --quick fa fb
  check "folders, filtered" 0 $'1\tunchanged\tunchanged\tsame.txt\n' '' -r --no-recurse --include=same* fa fb
  check "identical folders" 0 $'1\tfolder\tfolder\tsub\\\n2\tunchanged\tunchanged\tsub\\changed.c\n' '' -r fa/sub/.. fa/sub/.. '--ignore=gone\;*.txt'
  mkdir -p кат1 кат2
  put кат1/ё.txt 'x\n'
  put кат2/ё.txt 'y\n'
  check "folders named outside the code page" 1 $'1\tchanged\tchanged\tё.txt\n' '' -r кат1 кат2
  check "missing folder" 2 $'1\t-\tfolder\tsub\\\n2\t-\tinserted\tsub\\changed.c\n' $'lumaro-diff: The folder nowhere could not be found.\n' -r nowhere fb --ignore=*.txt
else
  check "folders on the host" 2 '' $'lumaro-diff: folder comparisons (-r) need the Windows build\n' -r fa fb
fi

finish_checks
