#!/usr/bin/env bash
# The folder comparison window at work, on two small trees with changed,
# inserted, removed, newer and nested entries and a folder on one side only:
# the list shows exactly the rows lumaro-diff -r prints; folders collapse and
# expand; Select Changed then Compare Selected opens the changed files; an
# edited file is re-tested; a row is hidden and shown again; a folder is
# copied to the right; timestamps are turned on. Screenshots of each state go
# to e2e-shots/folder_window-*.png.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup folder_comparison_window
[ -n "${E2E_WINDOW_MESSAGE:-}" ] || e2e_fail "E2E_WINDOW_MESSAGE is not set"
[ -n "${E2E_LUMARO_DIFF:-}" ] || e2e_fail "E2E_LUMARO_DIFF is not set"

cd "$E2E_TMP"
mkdir -p one/sub/deep two/sub/deep one/only_first two/only_second
printf 'same\n' >one/same.txt
printf 'same\n' >two/same.txt
printf 'old\n' >one/changed.txt
printf 'new\n' >two/changed.txt
printf 'first\n' >one/newer.txt
printf 'second, later\n' >two/newer.txt
touch -d '2020-01-01 10:00' one/newer.txt
touch -d '2021-01-01 10:00' two/newer.txt
printf 'gone\n' >one/removed.txt
printf 'here\n' >two/inserted.txt
printf 'a\n' >one/sub/deep/nested.txt
printf 'b\n' >two/sub/deep/nested.txt
printf 'kept\n' >one/sub/kept.txt
printf 'kept\n' >two/sub/kept.txt
printf 'lonely\n' >one/only_first/file.txt
printf 'other\n' >two/only_second/file.txt

list_rows() { e2e_wine "$E2E_WINDOW_MESSAGE" text Lumaro::FolderListClass || true; }
# Waits until the list's rows, without selection marks, are the expected ones.
wait_rows() {  # expected what
    local deadline rows
    deadline=$(e2e_deadline 30)
    while :; do
        rows=$(list_rows | sed 's/\tselected$//')
        [ "$rows" = "$1" ] && return 0
        e2e_before "$deadline" || e2e_fail "$2: the list shows
$rows
and not
$1"
        sleep "$E2E_POLL"
    done
}
selected_rows() { list_rows | awk -F'\t' '$5 == "selected" { print $4 }'; }
shot() { e2e_screenshot "$E2E_SHOTS/folder_window-$1.png"; }
# Keys to the folder list from its first row down to row $1. The folder
# window is made active first: X focus alone does not activate Wine's
# unmanaged windows, and the file comparisons come to the front.
keys_from_top() {  # row index, then keys
    local index=$1
    shift
    e2e_wine "$E2E_WINDOW_MESSAGE" activate Lumaro::FolderFrameClass || e2e_fail "the folder window cannot be activated"
    e2e_key "$folder" Home
    for _ in $(seq "$index"); do xdotool key Down; done
    [ $# -eq 0 ] || xdotool key --delay 50 "$@"
}

expected=$(e2e_wine "$E2E_LUMARO_DIFF" -r one two) || true
[ -n "$expected" ] || e2e_fail "lumaro-diff -r printed nothing"
e2e_log "lumaro-diff -r one two:
$expected"

e2e_start_lumaro /NoSplash one two
folder=$(e2e_wait_window ' - Folder Comparison$' 30)
wait_rows "$expected" "the rows after the comparison"
shot rows

# Collapse "sub\" (the focus moves there with the keys) and open it again.
sub_index=$(printf '%s\n' "$expected" | awk -F'\t' '$4 == "sub\\" { print NR - 1; exit }')
[ -n "$sub_index" ] || e2e_fail "no row sub\\ among the rows"
keys_from_top "$sub_index" Left
collapsed=$(printf '%s\n' "$expected" | awk -F'\t' '!(index($4, "sub\\") == 1 && $4 != "sub\\")')
wait_rows "$collapsed" "sub\\ collapsed"
shot collapsed
xdotool key Right
wait_rows "$expected" "sub\\ expanded again"

# Select Changed selects the rows whose first file changed; Compare Selected
# opens one file comparison for each.
xdotool key ctrl+s
changed=$(printf '%s\n' "$expected" | awk -F'\t' '$2 == "changed" || $2 == "newer" { print $4 }')
deadline=$(e2e_deadline 10)
until [ "$(selected_rows)" = "$changed" ]; do
    e2e_before "$deadline" || e2e_fail "Select Changed selected
$(selected_rows)
and not
$changed"
    sleep "$E2E_POLL"
done
shot select-changed
xdotool key ctrl+m
count=$(printf '%s\n' "$changed" | grep -c .)
e2e_wait_class 'Lumaro::FrameClass' "$count" 30 >/dev/null
for name in $changed; do
    # (The window list writes a backslash as two.)
    e2e_window_texts 'Lumaro::FrameClass' | grep -qF "${name//\\/\\\\} and " ||
        e2e_fail "no file comparison of $name: $(e2e_window_texts 'Lumaro::FrameClass' | paste -sd'|')"
done
shot compare-selected

# Re-test: same.txt is edited on the second side; selected and re-tested,
# its row turns changed.
printf 'edited\n' >two/same.txt
same_index=$(printf '%s\n' "$expected" | awk -F'\t' '$4 == "same.txt" { print NR - 1; exit }')
keys_from_top "$same_index" ctrl+r
retested=$(printf '%s\n' "$expected" | awk -F'\t' 'BEGIN { OFS = "\t" } $4 == "same.txt" { $2 = "changed"; $3 = "changed" } { print }')
wait_rows "$retested" "same.txt re-tested"
shot retested

# Hide the row of removed.txt, then show hidden items: it comes back.
removed_index=$(printf '%s\n' "$retested" | awk -F'\t' '$4 == "removed.txt" { print NR - 1; exit }')
keys_from_top "$removed_index" ctrl+h
wait_rows "$(printf '%s\n' "$retested" | awk -F'\t' '$4 != "removed.txt"')" "removed.txt hidden"
shot hidden
xdotool key alt+v o
wait_rows "$retested" "hidden items shown"

# Copy only_first\ to the right, refresh: it is a folder on both sides now,
# its file unchanged.
first_only_index=$(printf '%s\n' "$retested" | awk -F'\t' '$4 == "only_first\\" { print NR - 1; exit }')
keys_from_top "$first_only_index" alt+e t
e2e_wait_box 'Copy Files' '' >/dev/null
shot copy-dialog
xdotool key Return
deadline=$(e2e_deadline 20)
until [ -f two/only_first/file.txt ]; do
    # A question about the missing folder may come first: yes.
    if e2e_windows lumaro.exe | grep -q 'Do you want to create it'; then xdotool key Return; fi
    e2e_before "$deadline" || e2e_fail "only_first was not copied"
    sleep "$E2E_POLL"
done
cmp one/only_first/file.txt two/only_first/file.txt || e2e_fail "the copy differs from its source"
xdotool key F5
after_copy=$(e2e_wine "$E2E_LUMARO_DIFF" -r one two) || true
printf '%s\n' "$after_copy" | grep -qP '^1\tfolder\tfolder\tonly_first\\$' ||
    e2e_fail "lumaro-diff does not see the copied folder: $after_copy"
wait_rows "$after_copy" "the rows after copying and refreshing"
shot copied

# Timestamps on (the toolbar's button, 33040): the rows stay, the picture
# shows the times, and the option is remembered at exit.
e2e_wine "$E2E_WINDOW_MESSAGE" command Lumaro::FolderFrameClass 33040 || e2e_fail "no folder frame to command"
sleep 1
wait_rows "$after_copy" "the rows with timestamps"
shot timestamps
