#!/usr/bin/env bash
# The Application object on a program the user started: a normal start
# registers the classes; a client reaches the running program (no second
# one starts), switches the active document and moves, sizes, maximises,
# minimises, restores, hides and shows the main window (each held against
# the real window). Then a program started with /Automation stays hidden,
# survives a client killed while holding objects, and still closes cleanly.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup automation_application
scripts=$(realpath "$(dirname "$0")/automation")
cd "$E2E_TMP"

# The main window's row of list_windows: x,y,w,h and its title.
main_window() {
    e2e_windows lumaro.exe | awk -F'\t' '$1 == 0 { top = $4 "\t" $6 "\t" $9 }
                                          $1 == 1 && $5 == "MDIClient" { print top; exit }'
}
step_done() { touch "looked$1"; }

e2e_start_lumaro /NoSplash
user_pid=$E2E_PID
e2e_wait_main_frame 30 >/dev/null
[ -n "$(e2e_reg_query 'HKCR\Lumaro.FileComparison\CLSID' '(Default)')" ] ||
    e2e_fail "a normal start did not register Lumaro.FileComparison"

e2e_cscript_start "$scripts/window_members.vbs" "$(winepath_of looked)"
script_pid=$E2E_SCRIPT_PID
out=$E2E_SCRIPT_OUT
e2e_wait_line '^step 1 ' "$out" 60
[ "$(e2e_lumaro_pids | wc -l)" = 1 ] || e2e_fail "a second lumaro.exe started: $(e2e_lumaro_pids | paste -sd' ')"
main_window | grep -q 'One and First' || e2e_fail "the first document is not active: $(main_window)"
step_done 1
e2e_wait_line '^step 2 ' "$out"
e2e_assert_eq "1	20,40,800,600" "$(main_window | cut -f1,2)" "the placed main window"
step_done 2
e2e_wait_line '^step 3 ' "$out"
IFS=, read -r x y w h < <(main_window | cut -f2)
((w < 400)) || e2e_fail "the minimised main window is $w x $h"
step_done 3
e2e_wait_line '^step 4 ' "$out"
e2e_assert_eq "1	20,40,800,600" "$(main_window | cut -f1,2)" "the main window restored from minimised"
step_done 4
e2e_wait_line '^step 5 ' "$out"
IFS=, read -r x y w h < <(main_window | cut -f2)
((w >= 1200 && h >= 900)) || e2e_fail "the maximised main window is $w x $h"
e2e_screenshot "$E2E_SHOTS/automation_application_maximized.png"
step_done 5
e2e_wait_line '^step 6 ' "$out"
e2e_assert_eq "1	20,40,800,600" "$(main_window | cut -f1,2)" "the main window restored from maximised"
step_done 6
e2e_wait_line '^step 7 ' "$out"
e2e_assert_eq "0" "$(main_window | cut -f1)" "the hidden main window's visibility"
step_done 7
e2e_wait_exit 60 "$script_pid"
tr -d '\r' <"$out" >read.txt
e2e_assert_eq "failures 0" "$(grep '^failures' read.txt)" "script failures ($(grep '^FAIL' read.txt | paste -sd'|'))"
e2e_assert_eq "visible True" "$(grep '^visible' read.txt)" "Visible of a program the user started"
e2e_assert_eq "active-is-second True" "$(grep '^active-is-second' read.txt)" "ActiveDocument after two opened"
e2e_assert_eq "active-is-first True" "$(grep '^active-is-first' read.txt)" "ActiveDocument put"
e2e_assert_eq "placement 20 40 800 600" "$(grep '^placement' read.txt)" "placement read back"
e2e_assert_eq "restored 20 40 800 600" "$(grep '^restored' read.txt)" "placement read back after Restore"
e2e_assert_eq "hidden False" "$(grep '^hidden' read.txt)" "Visible = False"
e2e_assert_eq "activated True" "$(grep '^activated' read.txt)" "Activate"
e2e_assert_eq "1" "$(main_window | cut -f1)" "the main window after Activate"
# The user started it: it stays when its client has gone.
sleep 2
kill -0 "$user_pid" 2>/dev/null || e2e_fail "the program the user started ended with its client"
e2e_cscript "$scripts/close_program.vbs"
e2e_wait_exit 30 "$user_pid"
e2e_assert_eq 0 "$E2E_EXIT_CODE" "the exit code after Close"

# Started for automation: hidden; a client killed while holding objects
# leaves a program that still closes cleanly.
e2e_start_lumaro /Automation
auto_pid=$E2E_PID
sleep 4
[ -z "$(xdotool search --onlyvisible --class '^lumaro\.exe$' 2>/dev/null)" ] ||
    e2e_fail "a program started with /Automation shows a window"
e2e_cscript_start "$scripts/hold_objects.vbs"
e2e_wait_line '^holding 0' "$E2E_SCRIPT_OUT" 60
[ "$(e2e_lumaro_pids | wc -l)" = 1 ] || e2e_fail "the client started a second lumaro.exe"
kill -9 "$E2E_SCRIPT_PID"
sleep 1
kill -0 "$auto_pid" 2>/dev/null || e2e_fail "the program ended when its client was killed"
e2e_cscript "$scripts/close_program.vbs"
e2e_assert_eq "visible False" "$(grep '^visible' "$E2E_SCRIPT_OUT")" "Visible of a program started for automation"
e2e_wait_exit 30 "$auto_pid"
e2e_assert_eq 0 "$E2E_EXIT_CODE" "the exit code of the program whose client was killed"
