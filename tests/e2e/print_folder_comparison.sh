#!/usr/bin/env bash
# A folder comparison printed onto a PostScript printer that prints into a
# file: the printout holds the rows the list shows, in the list's order, a
# collapsed folder without its contents, under a header naming both folders.
# The PNG page stays for the eye.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup print_folder_comparison
source "$(dirname "$0")/../../tools/e2e/print_tests.sh"
[ -n "${E2E_WINDOW_MESSAGE:-}" ] || e2e_fail "E2E_WINDOW_MESSAGE is not set"

add_test_printer

cd "$E2E_TMP"
mkdir -p one/sub/deep two/sub/deep one/hidden_inside two/hidden_inside one/only_first
printf 'same\n' | tee one/same.txt >two/same.txt
printf 'old\n' >one/changed.txt
printf 'new\n' >two/changed.txt
printf 'gone\n' >one/removed.txt
printf 'here\n' >two/inserted.txt
printf 'a\n' >one/sub/deep/nested.txt
printf 'b\n' >two/sub/deep/nested.txt
printf 'x\n' >one/hidden_inside/secret.txt
printf 'y\n' >two/hidden_inside/secret.txt
printf 'lonely\n' >one/only_first/file.txt

list_rows() { e2e_wine "$E2E_WINDOW_MESSAGE" text Lumaro::FolderListClass || true; }
e2e_start_lumaro /NoSplash one two
folder=$(e2e_wait_window ' - Folder Comparison$' 30)
deadline=$(e2e_deadline 30)
until list_rows | grep -q 'secret.txt'; do
    e2e_before "$deadline" || e2e_fail "the list shows no rows: $(list_rows)"
    sleep "$E2E_POLL"
done
sleep 1
# Collapse hidden_inside\: its contents leave the list, and the printout.
index=$(list_rows | awk -F'\t' '$4 == "hidden_inside\\" { print NR - 1; exit }')
[ -n "$index" ] || e2e_fail "no row hidden_inside\\"
e2e_wine "$E2E_WINDOW_MESSAGE" activate Lumaro::FolderFrameClass || e2e_fail "the folder window cannot be activated"
e2e_key "$folder" Home
for _ in $(seq "$index"); do xdotool key Down; done
xdotool key Left
deadline=$(e2e_deadline 10)
while list_rows | grep -q 'secret.txt'; do
    e2e_before "$deadline" || e2e_fail "hidden_inside\\ did not collapse"
    sleep "$E2E_POLL"
done
rows=$(list_rows)

e2e_key "$folder" ctrl+p
dialog=$(e2e_wait_toplevel --title '^Print$' --class '#32770' --timeout 20)
e2e_key "$dialog" Return
wait_for_printout
text=$(ps2ascii "$ps" 2>/dev/null)
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r80 -sOutputFile="$E2E_SHOTS/print_folder_comparison-page%d.png" "$ps"

grep -q 'Lumaro folder comparison between:' <<<"$text" || e2e_fail "no header"
grep -q 'one and .*two' <<<"$text" || e2e_fail "the header does not name both folders"
grep -q 'Page 1 of 1' <<<"$text" || e2e_fail "no 'Page 1 of 1' footer"
! grep -q 'secret.txt' <<<"$text" || e2e_fail "the collapsed folder's contents were printed"
# Every row's name, in the list's order, each on a later printed line than
# the one before.
line=0
while IFS=$'\t' read -r _ _ _ path _; do
    name=${path%\\}
    name=${name##*\\}
    found=$(tail -n +$((line + 1)) <<<"$text" | grep -n -m1 -F -- "$name" | cut -d: -f1 || true)
    [ -n "$found" ] || e2e_fail "row $path is not printed after line $line:
$text"
    line=$((line + found))
done <<<"$rows"
