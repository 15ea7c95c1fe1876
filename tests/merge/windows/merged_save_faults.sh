#!/usr/bin/env bash
# The merged-file save on real files meeting every failure a save can meet:
# a read-only target, a read-only folder, no free temporary name, a full
# disk, a target another program holds open, a new file another program
# holds open, and a spare that cannot be removed. Each case checks the
# result, the message shown and the bytes of every file left in the folder.
# Needs root (mounts, another user); skipped otherwise (exit 77).
# Usage: merged_save_faults.sh DRIVER HOLDER WORK_DIR RUNNER...
#   (RUNNER: wine-run.sh with its loader, prefix and architecture)
set -euo pipefail
driver=$1 holder=$2 build=$3
shift 3
runner=("$@")
loader=$2
arch=$4
if [ "$(id -u)" != 0 ]; then
    echo "skipped: the fault cases need root"
    exit 77
fi
work=$(mktemp -d /tmp/lumaro-merge-save.XXXXXX)
chmod 755 "$work"
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
nobody_prefix=$build/wineprefix-nobody
holder_pid=
cleanup() {
    [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
    mountpoint -q "$work/full" && umount "$work/full"
    "${nobody[@]}" env WINEPREFIX="$nobody_prefix" wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
winpath() { printf 'Z:%s' "${1//\//\\}"; }
run() { "${runner[@]}" "$driver" "$@" 2>"$work/driver.err" | tr -d '\r'; }
run_as_nobody() {
    "${nobody[@]}" env HOME="$work/nobody-home" WINEPREFIX="$nobody_prefix" WINEARCH="$arch" WINEDEBUG=-all \
        "$loader" "$driver" "$@" 2>"$work/driver.err" | tr -d '\r'
}
# Every file of a folder with its bytes (a large one by size and digest),
# one a line.
listing() {
    local f
    for f in $(ls -A "$1" | sort); do
        if [ "$(stat -c %s "$1/$f")" -gt 100 ]; then
            printf '%s=%s bytes %s\n' "$f" "$(stat -c %s "$1/$f")" "$(md5sum <"$1/$f" | cut -c1-32)"
        else
            printf '%s=%s\n' "$f" "$(od -An -c "$1/$f" | tr -s ' ' | tr -d '\n')"
        fi
    done
}
expect() {  # what expected actual
    if [ "$2" != "$3" ]; then
        fail "$1:
expected: $2
actual:   $3"
    fi
}
# case NAME EXPECTED_OUTPUT EXPECTED_LISTING FOLDER -- RUN...
check_case() {
    local name=$1 output=$2 files=$3 folder=$4
    shift 4
    local actual
    actual=$("$@") || true
    expect "$name: what the save said" "$output" "$actual"
    expect "$name: the folder afterwards" "$files" "$(listing "$folder")"
    echo "case $name done"
}

mkdir -p "$work/in" "$work/nobody-home"
printf 'merged line\r\nlast line' >"$work/in/first.txt"
printf 'other line\r\n' >"$work/in/second.txt"
first=$(winpath "$work/in/first.txt")
second=$(winpath "$work/in/second.txt")
merged_bytes=$(od -An -c "$work/in/first.txt" | tr -s ' ' | tr -d '\n')
original_bytes=$(printf 'original' | od -An -c | tr -s ' ' | tr -d '\n')

new_folder() {  # name: an empty folder holding target.txt = "original"
    mkdir -p "$work/$1"
    printf 'original' >"$work/$1/target.txt"
}

# A plain save: the new text in place, nothing else left.
new_folder plain
check_case plain "result 1" "target.txt=$merged_bytes" "$work/plain" \
    run save "$(winpath "$work/plain/target.txt")" "$first" "$second"

# A read-only target is made writable, then replaced.
new_folder read-only-target
chmod 444 "$work/read-only-target/target.txt"
check_case read-only-target "result 1" "target.txt=$merged_bytes" "$work/read-only-target" \
    run save "$(winpath "$work/read-only-target/target.txt")" "$first" "$second"

# tmp1 ... tmp100 all taken: message 3007 with error 13, nothing touched.
new_folder names-taken
for i in $(seq 1 100); do : >"$work/names-taken/tmp$i"; done
before=$(listing "$work/names-taken")
check_case names-taken "message 3007 error Can't open or create the file $(winpath "$work/names-taken/tmp100")\n\nError (13) - Permission denied
result 0" "$before" "$work/names-taken" \
    run save "$(winpath "$work/names-taken/target.txt")" "$first" "$second"

# A disk that fills up during the write: the target untouched and no part
# of the merge left behind.
mkdir -p "$work/full"
mount -t tmpfs -o size=64k tmpfs "$work/full"
printf 'original' >"$work/full/target.txt"
head -c 300000 /dev/zero | tr '\0' 'x' | fold -w 60 >"$work/in/big.txt"
check_case full-disk "box Saving Merged File: Couldn't save the file: The disk is full.
result 0" "target.txt=$original_bytes" "$work/full" \
    run save "$(winpath "$work/full/target.txt")" "$(winpath "$work/in/big.txt")" "$second"

# The target held open by another program: it cannot be moved aside (3012);
# the new file, which that message does not tell of, is removed again.
new_folder held-target
"${runner[@]}" "$holder" "$(winpath "$work/held-target/target.txt")" "$(winpath "$work/release")" \
    >"$work/holder.out" 2>/dev/null &
holder_pid=$!
for _ in $(seq 1 200); do grep -q held "$work/holder.out" 2>/dev/null && break; sleep 0.1; done
grep -q held "$work/holder.out" || fail "the holder did not open the target"
check_case held-target "message 3012 error Unable to rename the original file $(winpath "$work/held-target/target.txt") to a temporary file $(winpath "$work/held-target/tmp2").
result 0" "target.txt=$original_bytes" "$work/held-target" \
    run save "$(winpath "$work/held-target/target.txt")" "$first" "$second"
touch "$work/release"
wait "$holder_pid" || true
holder_pid=
rm -f "$work/release"

# A new file another program holds open cannot take the target's place:
# the original goes back (3016) and the new file stays under its name.
new_folder held-new
printf 'merged' >"$work/held-new/new.tmp"
"${runner[@]}" "$holder" "$(winpath "$work/held-new/new.tmp")" "$(winpath "$work/release")" \
    >"$work/holder.out" 2>/dev/null &
holder_pid=$!
for _ in $(seq 1 200); do grep -q held "$work/holder.out" 2>/dev/null && break; sleep 0.1; done
check_case held-new "message 3016 error Unable to replace $(winpath "$work/held-new/target.txt") with the saved merged file $(winpath "$work/held-new/new.tmp").
result 0" "new.tmp=$(printf merged | od -An -c | tr -s ' ' | tr -d '\n')
target.txt=$original_bytes" "$work/held-new" \
    run replace "$(winpath "$work/held-new/target.txt")" "$(winpath "$work/held-new/new.tmp")" \
    "$(winpath "$work/held-new/spare.tmp")"
touch "$work/release"
wait "$holder_pid" || true
holder_pid=

# Another user's cases, in a prefix of that user's own.
if [ ! -f "$nobody_prefix/system.reg" ]; then
    mkdir -p "$nobody_prefix"
    chown 65534:65534 "$nobody_prefix"
    "${nobody[@]}" env HOME="$work/nobody-home" WINEPREFIX="$nobody_prefix" WINEARCH="$arch" WINEDEBUG=-all \
        "$loader" wineboot -i >/dev/null 2>&1 || true
fi

# A folder the user may not write: no temporary file can be made.
new_folder read-only-folder
chmod 755 "$work/read-only-folder"
check_case read-only-folder "box Saving Merged File: Couldn't save the file: Access was denied.
result 0" "target.txt=$original_bytes" "$work/read-only-folder" \
    run_as_nobody save "$(winpath "$work/read-only-folder/target.txt")" "$first" "$second"

# Another user's read-only target in a folder open to all: it can be moved
# aside but not made writable, so the spare cannot be removed (3015). The
# merge is in place, the original under the spare name; not a success.
new_folder spare-kept
chmod 777 "$work/spare-kept"
chmod 444 "$work/spare-kept/target.txt"
check_case spare-kept "message 3015 exclamation Can't remove a temporary file $(winpath "$work/spare-kept/tmp2") that was created while saving the merged file. This file can be manually removed safely.
result 0" "target.txt=$merged_bytes
tmp2=$original_bytes" "$work/spare-kept" \
    run_as_nobody save "$(winpath "$work/spare-kept/target.txt")" "$first" "$second"

if [ "$failures" != 0 ]; then
    echo "$failures case(s) failed" >&2
    exit 1
fi
echo "all cases passed"
