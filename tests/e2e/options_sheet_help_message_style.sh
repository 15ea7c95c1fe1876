#!/usr/bin/env bash
# The options sheet's own parts under Wine: F1 on its OK and Cancel buttons
# and on its tabs, and "What's This?" on OK, show their pop-ups (the pages
# never see these); the message of a tab width out of range belongs to the
# sheet, which is disabled under it; and OK in the style dialog without a
# change, where Wine's dialog does not list the stored face (Courier New),
# leaves the style exactly as it was. Screenshots go to
# e2e-shots/options_sheet_help_message_style-*.png.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup options_sheet_help_message_style
key='HKCU\Software\Ostrel\Lumaro\1.0'
shot() { e2e_screenshot "$E2E_SHOTS/options_sheet_help_message_style-$1.png"; }

source "$(dirname "$0")/../../tools/e2e/help_popups.sh"
# A line of list_windows for lumaro's visible window of that class and text.
window_line() {  # class text
    e2e_windows lumaro.exe | awk -F'\t' -v c="$1" -v t="$2" '$4 == 1 && $5 == c && $9 == t { print; exit }'
}
centre_of() {  # line of list_windows
    local x y w h
    IFS=, read -r x y w h <<<"$(cut -f6 <<<"$1")"
    echo "$((x + w / 2)) $((y + h / 2))"
}
# Gives a button the focus without pressing it: the press is taken back
# off the button.
focus_button() {  # text
    local at
    at=$(centre_of "$(window_line Button "$1")")
    # shellcheck disable=SC2086
    xdotool mousemove $at mousedown 1 mousemove_relative 0 60 mouseup 1
    sleep 0.3
}

cd "$E2E_TMP"
printf 'one\ntwo\n' >a.txt
printf 'one\n2\n' >b.txt
e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30)
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null

e2e_key "$main" alt+v o
sheet=$(e2e_wait_window '^Options$' 20)
sleep 0.5
sheet_hwnd=$(e2e_windows lumaro.exe | awk -F'\t' '$1 == 0 && $9 == "Options" { print $2; exit }')

# F1 on OK and on Cancel, which the sheet owns.
for button in OK:IDH_BUTTON_1 Cancel:IDH_BUTTON_2; do
    focus_button "${button%%:*}"
    xwininfo -id "$sheet" | grep -q IsViewable || e2e_fail "focusing ${button%%:*} closed the sheet"
    xdotool key F1
    popup=$(wait_popup "$(popup_text "${button#*:}")" "F1 on ${button%%:*}")
    shot "f1-${button%%:*}"
    close_popup "$popup"
done
# F1 on the tabs: the pop-up of the page shown.
strip=$(e2e_windows lumaro.exe | awk -F'\t' '$5 == "SysTabControl32" { print $6; exit }')
IFS=, read -r sx sy _ _ <<<"$strip"
xdotool mousemove $((sx + 14)) $((sy + 8)) click 1
sleep 0.5
xdotool key F1
popup=$(wait_popup "$(popup_text IDH_DIALOG_4003)" "F1 on the Styles tab")
shot f1-tabs
close_popup "$popup"
# A right click on OK offers "What's This?", which shows OK's pop-up.
# shellcheck disable=SC2046
xdotool mousemove $(centre_of "$(window_line Button OK)") click 3
sleep 0.5
xdotool key Down Return
popup=$(wait_popup "$(popup_text IDH_BUTTON_1)" "What's This? on OK")
close_popup "$popup"

# The Changed Lines style dialog: OK without touching anything. Wine lists
# no Courier New, so the dialog shows another face or none.
e2e_key "$sheet" alt+c
font=$(e2e_wait_window '^Choose Changed Lines Style$' 20)
sleep 0.5
shot style-dialog
e2e_key "$font" Return
e2e_wait_gone "$font" 10

# Lines page: a tab width of 0. The message belongs to the sheet, which is
# disabled until the message is answered.
xdotool mousemove $((sx + 14)) $((sy + 8)) click 1
sleep 0.5
e2e_key "$sheet" Right
sleep 0.5
e2e_key "$sheet" alt+t ctrl+a
xdotool type --delay 30 0
e2e_key "$sheet" Return
box=$(e2e_wait_box '^Lumaro$' 'Please enter an integer between 1 and 255.' 15)
shot message
box_line=$(e2e_windows lumaro.exe | awk -F'\t' '$1 == 0 && $4 == 1 && $5 == "#32770" && $9 == "Lumaro" { print; exit }')
e2e_assert_eq "$sheet_hwnd" "$(cut -f11 <<<"$box_line")" "the owner of the tab width's message"
e2e_assert_eq 0 "$(e2e_windows lumaro.exe | awk -F'\t' -v h="$sheet_hwnd" '$2 == h { print $10 }')" \
    "the sheet enabled under the message"
e2e_key "$box" Return
e2e_wait_gone "$box" 10
e2e_assert_eq 1 "$(e2e_windows lumaro.exe | awk -F'\t' -v h="$sheet_hwnd" '$2 == h { print $10 }')" \
    "the sheet enabled after the message"
e2e_key "$sheet" alt+t ctrl+a
xdotool type --delay 30 4
e2e_key "$sheet" Return
e2e_wait_gone "$sheet" 10

e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
e2e_key "$box" y
e2e_wait_exit 20
values=$(e2e_reg_values "$key")
e2e_assert_eq "-11,0,0,0,400,255,0,0,0,3,2,1,49,Courier New" "$(e2e_reg_data S1 <<<"$values")" \
    "ChangedFont after OK in the style dialog without a change"
e2e_assert_eq 255 "$(e2e_reg_data L1 <<<"$values")" "ChangedFgnd after OK in the style dialog without a change"
e2e_assert_eq 4 "$(e2e_reg_data L12 <<<"$values")" "ExpandTabsTo"
e2e_log "the sheet's buttons, its message and the untouched style all behaved"
