#!/usr/bin/env bash
# The Copy Files dialog on its own (copy_files_dialog_driver.exe, as the
# folder comparison window fills it): replacing a file is asked first and
# Cancel there copies nothing; Yes, then consent to the missing folders,
# copies everything and closes the dialog; a file standing where a folder
# must go is told and keeps the dialog open.
set -euo pipefail
source "$(dirname "$0")/../../../tools/e2e/harness.sh"
e2e_setup copy_files_dialog

src=$E2E_TMP/src
dst=$E2E_TMP/dst
mkdir -p "$src/sub/deep" "$dst"
printf 'new a' >"$src/a.txt"
printf 'b' >"$src/sub/b.txt"
printf 'c' >"$src/sub/deep/c.txt"
printf 'old a' >"$dst/a.txt"
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

expect_file() {  # path content
    [ "$(cat "$1" 2>/dev/null || echo '<missing>')" = "$2" ] ||
        e2e_fail "$1 holds '$(cat "$1" 2>/dev/null || echo '<missing>')', not '$2'"
}

# A message box of the driver (no application: the system's title).
answer_box() {  # keys
    local box
    box=$(e2e_wait_window '^Error$' 30)
    e2e_key "$box" "$@"
    e2e_wait_gone "$box" 10
}

e2e_start_lumaro "$(windows_path "$src")" "$(windows_path "$dst")" 0 'a.txt' 'sub\'
dialog=$(e2e_wait_window '^Copy Files$' 30)
e2e_screenshot "$E2E_SHOTS/copy_files_dialog.png"

# OK (the default button), then Cancel in the question: nothing changes.
e2e_key "$dialog" Return
answer_box Escape
expect_file "$dst/a.txt" 'old a'
[ ! -e "$dst/sub" ] || e2e_fail "the refused copy made $dst/sub"
[ -z "$(find "$dst" -name '~lumaro*')" ] || e2e_fail "staged files were left: $(find "$dst" -name '~lumaro*')"

# Yes to the replacement, yes to the missing folder: the copy closes the dialog.
e2e_key "$dialog" Return
answer_box y
answer_box y
e2e_wait_exit 60
grep -q 'result=IDOK create_folders=0' "$E2E_OUT" || e2e_fail "the dialog ended with: $(cat "$E2E_OUT")"
expect_file "$dst/a.txt" 'new a'
expect_file "$dst/sub/b.txt" 'b'
expect_file "$dst/sub/deep/c.txt" 'c'
[ -z "$(find "$dst" -name '~lumaro*')" ] || e2e_fail "staged files were left: $(find "$dst" -name '~lumaro*')"

# A file where the copied folder must go: told, and the dialog stays open.
blocked=$E2E_TMP/blocked
mkdir -p "$blocked"
printf 'a file' >"$blocked/sub"
e2e_start_lumaro "$(windows_path "$src")" "$(windows_path "$blocked")" 1 'sub\'
dialog=$(e2e_wait_window '^Copy Files$' 30)
e2e_key "$dialog" Return
answer_box Return
dialog=$(e2e_wait_window '^Copy Files$' 10)
expect_file "$blocked/sub" 'a file'
e2e_key "$dialog" Escape
e2e_wait_exit 30
grep -q 'result=IDCANCEL create_folders=1' "$E2E_OUT" || e2e_fail "the dialog ended with: $(cat "$E2E_OUT")"
