#!/usr/bin/env bash
# Another program drives a folder comparison through automation: cscript
# opens one, compares two trees, waits on Busy, reads every row (held
# against lumaro-diff -r), selects the changed files and compares them,
# and meets bad indexes and a comparison without a window. The comparison
# it opened keeps the program running after the client has gone.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup automation_folder_comparison
scripts=$(realpath "$(dirname "$0")/automation")
diff_exe=${E2E_LUMARO_DIFF:?E2E_LUMARO_DIFF is not set}

cd "$E2E_TMP"
mkdir -p one/sub two/sub
echo same >one/same.txt && echo same >two/same.txt
echo first >one/diff.txt && echo second >two/diff.txt
echo only >one/only1.txt
echo only >two/sub/only2.txt
echo deep >one/sub/deep.txt && echo deep >two/sub/deep.txt

e2e_start_lumaro /RegServer /NoSplash
e2e_wait_exit 30

# lumaro-diff -r rows: DEPTH STATE1 STATE2 PATH, states as words.
e2e_wine "$diff_exe" -r "$(winepath_of one)" "$(winepath_of two)" >rows.txt || [ $? = 1 ]
awk -F'\t' 'BEGIN { n["folder"] = 1; n["unchanged"] = 2; n["changed"] = 3; n["inserted"] = 4; n["removed"] = 5;
                    n["newer"] = 6; n["error"] = 7; n["-"] = -1 }
            { printf "row %d %d %s\n", n[$2], n[$3], $4 }' rows.txt | sed 's/\\$//' >expected.txt

e2e_cscript "$scripts/folder_comparison.vbs" "$(winepath_of one)" "$(winepath_of two)"
read=$E2E_SCRIPT_OUT
grep '^row ' "$read" | sed 's/\\$//' >compared.txt
diff -u expected.txt compared.txt >&2 || e2e_fail "the rows read through automation differ from lumaro-diff -r"
e2e_assert_eq "failures 0" "$(grep '^failures' "$read")" "script failures ($(grep '^FAIL' "$read" | paste -sd'|'))"
e2e_assert_eq "busy False error 0" "$(grep '^busy' "$read")" "the finished comparison"
e2e_assert_eq "folders $(winepath_of one)|$(winepath_of two)" "$(grep '^folders' "$read")" "the folder fields"
e2e_assert_eq "select-changed 1 1" "$(grep '^select-changed' "$read")" "Select Changed"
e2e_assert_eq "selected diff.txt" "$(grep '^selected' "$read")" "the selected row"
e2e_assert_eq "compared 1" "$(grep '^compared' "$read")" "Compare Selected"
e2e_assert_eq "deselected 0" "$(grep '^deselected' "$read")" "Deselect All"
e2e_assert_eq "select-one True 1" "$(grep '^select-one' "$read")" "Selected(0) = True"
rows=$(wc -l <expected.txt)
e2e_assert_eq "select-all $rows $rows" "$(grep '^select-all' "$read")" "Select All"
e2e_assert_eq "bad [] -1 False -1" "$(grep '^bad' "$read")" "out-of-range indexes"
e2e_assert_eq "after-stop False" "$(grep '^after-stop' "$read")" "Stop"
e2e_assert_eq "windowless 0 -1 False False [] -1" "$(grep '^windowless' "$read")" "a document of the class factory"

# Its client gone, the program it was started for stays while the file
# comparison that Compare Selected opened is open; asked to close, it ends.
sleep 2
[ -n "$(e2e_lumaro_pids)" ] || e2e_fail "the program ended under the comparison window its client opened"
e2e_windows lumaro.exe >windows.txt
grep -q 'diff.txt' windows.txt || e2e_fail "no window shows the comparison of diff.txt: $(cut -f5,9 windows.txt | head -20 | paste -sd'|')"
e2e_cscript "$scripts/close_program.vbs"
e2e_wait_no_lumaro 30
