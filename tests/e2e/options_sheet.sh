#!/usr/bin/env bash
# The options sheet from the View menu over an open file comparison: a style
# chosen in the font dialog and a colour in the colour dialog repaint the
# panels on OK; a new tab width re-expands the tabs; a tab width of 0 or 256
# shows the standard message and keeps the sheet; Cancel changes nothing;
# the sheet reopens on the page used last, from the View menu or the panel's
# context menu; the new values are in the registry after the exit. Leaves a screenshot of every page in e2e-shots/.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup options_sheet

# The first line is the second with a tab before it, so the distance of their
# right ends is one tab; the third line is the change.
printf '\tsame text\r\nsame text\r\nold line\r\nsame tail\r\n' >"$E2E_TMP/a.txt"
printf '\tsame text\r\nsame text\r\nnew line\r\nsame tail\r\n' >"$E2E_TMP/b.txt"
cd "$E2E_TMP"
key='HKCU\Software\Ostrel\Lumaro\1.0'

e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - \[?Z:.*a\.txt and Z:.*b\.txt\]?$')
deadline=$(e2e_deadline 30)
until e2e_windows lumaro.exe | awk -F'\t' '$8 == 1110 && $9 != "" { found = 1 } END { exit !found }'; do
    e2e_before "$deadline" || e2e_fail "no comparison results"
    sleep "$E2E_POLL"
done
sleep 1

panel=$(e2e_windows lumaro.exe | awk -F'\t' '$4 == 1 && $5 == "Lumaro::PanelClass" { print $7; exit }')
[ -n "$panel" ] || e2e_fail "no file panel"
# The panel's text lines: "top height coloured-rows right colour", one a line.
panel_lines() {  # screenshot
    python3 "$E2E_SOURCE_DIR/tests/e2e/panel_text_lines.py" "$1" "$panel"
}
field() {  # line number, column of panel_lines
    awk -v n="$2" -v c="$3" 'NR == n { print $c }' <<<"$1"
}
# Pixels of exactly one colour (RRGGBB) in a screenshot.
count_colour() {  # screenshot colour
    convert "$1" -format %c histogram:info:- | awk -v c="#$2" 'toupper($0) ~ c { n += $1 } END { print n + 0 }'
}

e2e_screenshot "$E2E_SHOTS/options-before.png"
before=$(panel_lines "$E2E_SHOTS/options-before.png")
e2e_log "panel lines before: $(paste -sd'|' <<<"$before")"
[ "$(wc -l <<<"$before")" = 4 ] || e2e_fail "expected 4 text lines in the panel, saw: $before"
e2e_assert_eq red "$(field "$before" 3 5)" "the changed line's colour before"
tab_before=$(($(field "$before" 1 4) - $(field "$before" 2 4)))
height_before=$(field "$before" 3 3)
e2e_assert_eq 0 "$(count_colour "$E2E_SHOTS/options-before.png" 11AA55)" "pixels of the new strip colour before"

sheet_page() {  # the caption of the page the sheet shows
    e2e_windows lumaro.exe | awk -F'\t' '$1 == 1 && $4 == 1 && $5 == "#32770" { print $9; exit }'
}
open_sheet() {
    e2e_key "$main" alt+v o
    sheet=$(e2e_wait_window '^Options$' 20)
    sleep 0.5
}
# The Options command of the panel's context menu.
open_sheet_from_panel() {
    local px py
    IFS=, read -r px py _ _ <<<"$panel"
    timeout 10 xdotool windowfocus --sync "$main"
    xdotool mousemove $((px + 80)) $((py + 60)) click 3
    sleep 0.5
    xdotool key o
    sheet=$(e2e_wait_window '^Options$' 20)
    sleep 0.5
}
# Pages switch by a click on the tab strip; then the arrow keys move on.
first_page() {
    local strip
    strip=$(e2e_windows lumaro.exe | awk -F'\t' '$5 == "SysTabControl32" { print $6; exit }')
    IFS=, read -r sx sy _ _ <<<"$strip"
    xdotool mousemove $((sx + 14)) $((sy + 8)) click 1
    sleep 0.5
    e2e_assert_eq Styles "$(sheet_page)" "the page after a click on the first tab"
}

# Styles: the changed lines in 16 points and green, the strip marks in a
# colour of their own.
open_sheet
e2e_assert_eq Styles "$(sheet_page)" "the first page shown"
e2e_key "$sheet" alt+c
font=$(e2e_wait_window '^Choose Changed Lines Style$' 20)
e2e_screenshot "$E2E_SHOTS/options-font-dialog.png"
e2e_key "$font" alt+s ctrl+a
xdotool type --delay 30 16
e2e_key "$font" alt+c Home Down Down
sleep 0.5
e2e_key "$font" Return
e2e_wait_gone "$font" 10
e2e_key "$sheet" alt+o
colour=$(e2e_wait_window '^Choose Overview Strip Color$' 20)
e2e_screenshot "$E2E_SHOTS/options-colour-dialog.png"
for pair in r:17 g:170 u:85; do
    e2e_key "$colour" "alt+${pair%%:*}" ctrl+a
    xdotool type --delay 30 "${pair#*:}"
done
sleep 0.5
e2e_key "$colour" Return
e2e_wait_gone "$colour" 10

# Lines: tab widths out of range keep the sheet open with the standard
# message; 2 is taken.
first_page
e2e_key "$sheet" Right
sleep 0.5
e2e_assert_eq Lines "$(sheet_page)" "the page after Right"
for width in 0 256; do
    e2e_key "$sheet" alt+t ctrl+a
    xdotool type --delay 30 "$width"
    e2e_key "$sheet" Return
    box=$(e2e_wait_box '^Lumaro$' 'Please enter an integer between 1 and 255.' 15)
    e2e_key "$box" Return
    e2e_wait_gone "$box" 10
    xwininfo -id "$sheet" | grep -q 'IsViewable' || e2e_fail "the sheet closed on a tab width of $width"
    e2e_assert_eq Lines "$(sheet_page)" "the page after a tab width of $width"
done
e2e_key "$sheet" alt+t ctrl+a
xdotool type --delay 30 2
e2e_key "$sheet" Return
e2e_wait_gone "$sheet" 10

# The panel shows it all at once.
sleep 1
e2e_screenshot "$E2E_SHOTS/options-after.png"
after=$(panel_lines "$E2E_SHOTS/options-after.png")
e2e_log "panel lines after: $(paste -sd'|' <<<"$after")"
e2e_assert_eq green "$(field "$after" 3 5)" "the changed line's colour after OK"
height_after=$(field "$after" 3 3)
[ "$height_after" -gt $((height_before * 3 / 2)) ] ||
    e2e_fail "the changed line is $height_after rows high, $height_before before: not in the larger font"
tab_after=$(($(field "$after" 1 4) - $(field "$after" 2 4)))
# Two columns instead of eight.
[ $((tab_after * 4)) -ge $((tab_before * 3)) ] && e2e_fail "a tab is $tab_after pixels wide, $tab_before before"
[ $((tab_after * 4)) -gt $((tab_before / 2)) ] || e2e_fail "a tab is $tab_after pixels wide, $tab_before before"
[ "$(count_colour "$E2E_SHOTS/options-after.png" 11AA55)" -gt 0 ] ||
    e2e_fail "the overview strips show no mark in the new colour"

# Opens on the page used last; Cancel after a change changes nothing.
open_sheet
e2e_assert_eq Lines "$(sheet_page)" "the page the sheet reopens on"
first_page
e2e_key "$sheet" Right Right Right
sleep 0.5
e2e_assert_eq Merging "$(sheet_page)" "the page after three Rights"
e2e_key "$sheet" alt+e
e2e_key "$sheet" Escape
e2e_wait_gone "$sheet" 10
sleep 1
e2e_screenshot "$E2E_SHOTS/options-cancelled.png"
e2e_assert_eq "$after" "$(panel_lines "$E2E_SHOTS/options-cancelled.png")" "the panel after Cancel"

# Every page, for a look; the sheet now starts on Merging, also when the
# panel's context menu opens it.
open_sheet_from_panel
e2e_assert_eq Merging "$(sheet_page)" "the page the sheet reopens on after Cancel"
first_page
n=0
for page in Styles Lines Linking Merging 'Folder Comparison' Miscellaneous; do
    e2e_assert_eq "$page" "$(sheet_page)" "page $n"
    e2e_screenshot "$E2E_SHOTS/options-page-$n.png"
    e2e_key "$sheet" Right
    sleep 0.5
    n=$((n + 1))
done
e2e_key "$sheet" Escape
e2e_wait_gone "$sheet" 10

e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
e2e_key "$box" y
e2e_wait_exit 20

values=$(e2e_reg_values "$key")
e2e_assert_eq 32768 "$(e2e_reg_data L1 <<<"$values")" "ChangedFgnd (green)"
e2e_assert_eq $((0x55AA11)) "$(e2e_reg_data L5 <<<"$values")" "OverviewFgnd"
e2e_assert_eq 2 "$(e2e_reg_data L12 <<<"$values")" "ExpandTabsTo"
e2e_assert_eq 1 "$(e2e_reg_data L28 <<<"$values")" "EnableMerging, unchanged by the cancelled sheet"
changed_font=$(e2e_reg_data S1 <<<"$values")
[ "${changed_font%%,*}" -lt -16 ] || e2e_fail "ChangedFont is not 16 points: $changed_font"
e2e_log "screenshots: $E2E_SHOTS/options-*.png"
