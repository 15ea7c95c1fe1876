#!/usr/bin/env bash
# Another program drives a file comparison through automation: Wine's own
# cscript creates Lumaro.Application, opens a visible comparison, compares
# with every flag, reads every block and line (held against lumaro-diff),
# meets bad arguments and failing files, sets the panel titles and places
# the window (held against the real window). Released, the program it
# started ends; after GiveUserControl it stays.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup automation_file_comparison
scripts=$(realpath "$(dirname "$0")/automation")
diff_exe=${E2E_LUMARO_DIFF:?E2E_LUMARO_DIFF is not set}

cd "$E2E_TMP"
printf 'alpha\n\tbeta gamma\nDelta\n  echo\nfoxtrot\r\ngolf\nindia' >first.txt
printf 'alpha\n    beta  gamma\ndelta\necho\nfoxtrot\r\nhotel\ngolf\nindia' >second.txt
mkdir -p folder blocks

# Registration as an installer would run it.
e2e_start_lumaro /RegServer /NoSplash
e2e_wait_exit 30
[ "$(e2e_reg_query 'HKCR\Lumaro.Application\CLSID' '(Default)')" = '{A85BFE9C-64F4-4982-818D-558414AA0068}' ] ||
    e2e_fail "/RegServer did not register Lumaro.Application"
for class in A85BFE9C-64F4-4982-818D-558414AA0068 564F5561-6063-45C4-90E8-9D547258FAD7 \
             23C6BCA9-0DC5-4EDC-AA2E-A43DE4324370 B1428451-C51E-49DB-9274-11F438679065 \
             2CCB8AD8-586E-4AA7-B8FA-BECC4A2A3010; do
    e2e_wine reg query "HKCR\CLSID\{$class}\Programmable" >/dev/null || e2e_fail "no Programmable key for {$class}"
    e2e_assert_eq "\"$(winepath_of "$LUMARO_EXE")\"" "$(e2e_reg_query "HKCR\CLSID\{$class}\LocalServer32" '(Default)')" \
        "the local server of {$class}"
done
e2e_wine reg query 'HKCR\TypeLib\{D2AF2D35-8849-4C61-9333-07B235BDC0BC}\1.0' >/dev/null ||
    e2e_fail "/RegServer did not register the type library"

for flags in "-1 0 0 " "4 0 0 --expand-tabs=4" "-1 1 0 --ignore-all-space" "-1 2 0 --ignore-leading-space" "-1 0 1 -i"; do
    read -r e w c option <<<"$flags"
    e2e_wine "$diff_exe" --blocks ${option:+"$option"} "$(winepath_of first.txt)" "$(winepath_of second.txt)" \
        >"blocks/${e}_${w}_${c}.txt" || [ $? = 1 ]
done
python3 "$scripts/expected_file_results.py" first.txt second.txt blocks >expected.txt
e2e_wine "$diff_exe" --blocks --ignore-all-space -i "$(winepath_of first.txt)" "$(winepath_of second.txt)" |
    awk '{ print "block2", $2, $3, $4, $5 }' >expected2.txt || true

e2e_cscript_start "$scripts/file_comparison.vbs" "$(winepath_of first.txt)" "$(winepath_of second.txt)" \
    "$(winepath_of missing.txt)" "$(winepath_of folder)" "$(winepath_of looked)"
script_pid=$E2E_SCRIPT_PID
out=$E2E_SCRIPT_OUT
e2e_wait_line '^ready' "$out" 60
tr -d '\r' <"$out" >read.txt
e2e_log "the script read: $(wc -l <read.txt) lines"

grep -E '^(flags|block|line) ' read.txt | sed 's/ error 0 result [01]$//' >compared.txt
diff -u expected.txt compared.txt >&2 || e2e_fail "what automation read differs from lumaro-diff and the files"
grep '^block2 ' read.txt >compared2.txt || true
diff -u expected2.txt compared2.txt >&2 || e2e_fail "CompareFiles2 with the options' rules differs from lumaro-diff"
e2e_assert_eq "options 1 True error 0" "$(grep '^options' read.txt)" "the options CompareFiles2 read"
e2e_assert_eq "failures 0" "$(grep '^failures' read.txt)" "script failures ($(grep '^FAIL' read.txt | paste -sd'|'))"
e2e_assert_eq "started-visible False" "$(grep '^started-visible' read.txt)" "a program started for automation"
e2e_assert_eq "before -1 -1 -1" "$(grep '^before' read.txt)" "queries before any comparison"
e2e_assert_eq "bad -1 -1 -1 -1 -1 -1 []" "$(grep '^bad' read.txt)" "out-of-range queries"
e2e_assert_eq "missing 11 11 -1" "$(grep '^missing' read.txt)" "two missing files"
grep -Eq '^folder [1-9][0-9]* [1-9][0-9]*$' read.txt || e2e_fail "a folder for a file: $(grep '^folder' read.txt)"
e2e_assert_eq "type-mismatch D" "$(grep '^type-mismatch' read.txt)" "a string for a number (VBScript's Type mismatch)"
e2e_assert_eq "windowless -1 False" "$(grep '^windowless' read.txt)" "a document of the class factory"
e2e_assert_eq "identical 0 1 0" "$(grep '^identical' read.txt)" "identical files"
e2e_assert_eq "visible True True" "$(grep '^visible' read.txt)" "visibility"
e2e_assert_eq "placement 40 30 900 700" "$(grep '^placement' read.txt)" "placement as read back"

# The real window: its title carries the panel titles, its rectangle what was set.
e2e_wait_main_frame 20 'Left Title and Right Title' >/dev/null
rect=$(e2e_windows lumaro.exe | awk -F'\t' '$1 == 0 && $4 == 1 && $9 ~ /Left Title and Right Title/ { print $6 }')
e2e_assert_eq "40,30,900,700" "$rect" "the main window's rectangle"
e2e_screenshot "$E2E_SHOTS/automation_file_comparison.png"

# Released by its only client, the program it was started for ends.
touch looked
e2e_wait_exit 30 "$script_pid"
e2e_assert_eq 0 "$E2E_EXIT_CODE" "the script's exit code"
e2e_wait_no_lumaro 30

# After GiveUserControl the window stays when the client lets go.
cat >keep.vbs <<'VBS'
On Error Resume Next
Set app = CreateObject("Lumaro.Application")
Set f = app.CreateVisualFileComparison()
app.Visible = True
f.GiveUserControl
If Err.Number <> 0 Then WScript.Quit 1
Set f = Nothing
Set app = Nothing
WScript.Quit 0
VBS
e2e_cscript keep.vbs
sleep 3
[ -n "$(e2e_lumaro_pids)" ] || e2e_fail "the program ended although the user was given control"
e2e_wait_main_frame 20 >/dev/null
