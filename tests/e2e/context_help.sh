#!/usr/bin/env bash
# Context help under Wine: F1 on a highlighted menu item, F1 while the exit
# confirmation (message 3010) is open, F1 on the Options sheet's tab width,
# Help Topics, and the Copy Files
# dialog's Help button and F1 on its Browse button. Each shows its pop-up
# (whose window text is the pop-up's text, read back here) or opens the help
# window on lumaro.chm, and Lumaro keeps answering throughout. Screenshots
# go to e2e-shots/context_help-*.png.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup context_help
[ -n "${E2E_WINDOW_MESSAGE:-}" ] || e2e_fail "E2E_WINDOW_MESSAGE is not set"
key='HKCU\Software\Ostrel\Lumaro\1.0'
shot() { e2e_screenshot "$E2E_SHOTS/context_help-$1.png"; }

source "$(dirname "$0")/../../tools/e2e/help_popups.sh"

cd "$E2E_TMP"
printf 'one\ntwo\nthree\n' >a.txt
printf 'one\n2\nthree\n' >b.txt
mkdir -p left right
printf 'left\n' >left/only_left.txt

e2e_reg_add "$key" L39 REG_DWORD 1  # ConfirmLumaroClose
e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30)
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null

# F1 on the highlighted first item of the File menu, Compare Files.
e2e_key "$main" alt+f
sleep 0.5
xdotool key F1
menu_text=$(popup_text IDH_COMMAND_33002)
popup=$(wait_popup "$menu_text" "Compare Files in the open menu")
shot menu-item
close_popup "$popup"

# Help Topics opens the help window, which never blocks Lumaro.
e2e_key "$main" alt+h t
help=$(e2e_wait_window '^Lumaro Help$' 30)
shot help-topics
e2e_wait_main_frame 10 >/dev/null

# F1 while the exit confirmation is open, then No keeps Lumaro running. The
# main frame is made the active window again first (the help window was).
e2e_wine "$E2E_WINDOW_MESSAGE" activate MDIClient || e2e_fail "the main frame cannot be activated"
e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'Are you sure you want to exit Lumaro')
e2e_key "$box" F1
exit_text=$(popup_text IDH_MESSAGE_3010)
popup=$(wait_popup "$exit_text" "message 3010")
shot exit-confirmation
close_popup "$popup"
box=$(e2e_wait_box '^Lumaro$' 'Are you sure you want to exit Lumaro')
e2e_key "$box" n
e2e_wait_gone "$box" 10
kill -0 "$E2E_PID" || e2e_fail "Lumaro ended although No was chosen"

# F1 on the tab width of the Options sheet's Lines page (the first tab is
# clicked, then Right moves on; Alt+T is the field's label).
e2e_wine "$E2E_WINDOW_MESSAGE" activate MDIClient || e2e_fail "the main frame cannot be activated"
e2e_key "$main" alt+v o
sheet=$(e2e_wait_window '^Options$' 20)
sleep 0.5
strip=$(e2e_windows lumaro.exe | awk -F'\t' '$5 == "SysTabControl32" { print $6; exit }')
IFS=, read -r sx sy _ _ <<<"$strip"
xdotool mousemove $((sx + 14)) $((sy + 8)) click 1
sleep 0.5
e2e_key "$sheet" Right
sleep 0.5
e2e_key "$sheet" alt+t F1
popup=$(wait_popup "$(popup_text IDH_CONTROL_1012)" "the Lines page's tab width")
shot lines-page
close_popup "$popup"
e2e_key "$sheet" Escape
e2e_wait_gone "$sheet" 10

# The Copy Files dialog of a folder comparison: F1 on its Browse button, which
# has the focus when it opens, and its Help button.
e2e_start_lumaro /NoSplash left right
folder=$(e2e_wait_window ' - Folder Comparison$' 30)
deadline=$(e2e_deadline 30)
until e2e_wine "$E2E_WINDOW_MESSAGE" text Lumaro::FolderListClass | grep -q only_left; do
    e2e_before "$deadline" || e2e_fail "the folder list never showed only_left.txt"
    sleep "$E2E_POLL"
done
e2e_wine "$E2E_WINDOW_MESSAGE" activate Lumaro::FolderFrameClass || e2e_fail "the folder window cannot be activated"
e2e_key "$folder" ctrl+a alt+e t
dialog=$(e2e_wait_box '^Copy Files$' '')
e2e_key "$dialog" F1
popup=$(wait_popup "$(popup_text IDH_CONTROL_1104)" "the focused Browse button")
shot copy-files-field
close_popup "$popup"
e2e_key "$dialog" alt+h
e2e_wait_window '^Lumaro Help$' 30 "$help" >/dev/null
shot copy-files-help
# The dialog still answers beside the help window: Escape closes it.
e2e_wine "$E2E_WINDOW_MESSAGE" activate SysListView32 || e2e_fail "the Copy Files dialog cannot be activated"
e2e_key "$dialog" Escape
e2e_wait_gone "$dialog" 10
kill -0 "$E2E_PID" || e2e_fail "the folder comparison's Lumaro ended"
e2e_log "every help request answered without blocking"
