#!/usr/bin/env bash
# A maximised file comparison window: the separator along its top and the
# bevel that opens into the selected tab, and the first field's history list
# dropped down from its button. Leaves screenshots in e2e-shots/.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup file_comparison_window_maximised

printf 'one\ntwo\nthree\n' >"$E2E_TMP/a.txt"
printf 'one\n2\nthree\nfour\n' >"$E2E_TMP/b.txt"
key='HKCU\Software\Ostrel\Lumaro\1.0'
e2e_reg_add "$key" L61 REG_DWORD 1
cd "$E2E_TMP"
e2e_start_lumaro /NoSplash a.txt b.txt
# The frame names the maximised comparison once, in the brackets.
e2e_wait_main_frame 30 '^Lumaro - \[Z:.*a\.txt and Z:.*b\.txt\]$' >/dev/null
sleep 2
e2e_screenshot "$E2E_SHOTS/file-window-maximised.png"

# The comparison put both names into their histories; the first history
# button (control 1099) lists the first one.
geometry=$(e2e_windows lumaro.exe | awk -F'\t' '$8 == 1099 { print $6; exit }')
[ -n "$geometry" ] || e2e_fail "no history button 1099"
IFS=, read -r x y w h <<<"$geometry"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
sleep 1
e2e_screenshot "$E2E_SHOTS/file-window-history-menu.png"
xdotool key Escape
sleep 0.5

# The splitter grip sits above the gap between the borders: dragging it
# right widens the first border, a double click shares the width evenly again.
borders() {  # x,y,w,h of both borders, left one first
    e2e_windows lumaro.exe | awk -F'\t' 'tolower($5) == "lumaro::panelborderclass" { print $6 }' | sort -t, -k1,1n
}
border_width() {  # side
    borders | awk -F, -v side="$1" 'NR == side + 1 { print $3 }'
}
IFS=, read -r x0 y0 w0 h0 <<<"$(borders | sed -n 1p)"
IFS=, read -r x1 y1 w1 h1 <<<"$(borders | sed -n 2p)"
grip_x=$(((x0 + w0 + x1) / 2))
grip_y=$((y0 - 5))
even=$(border_width 0)
xdotool mousemove "$grip_x" "$grip_y" mousedown 1 mousemove $((grip_x + 60)) "$grip_y" mousemove $((grip_x + 120)) "$grip_y" mouseup 1
sleep 1
wider=$(border_width 0)
[ "$wider" -gt $((even + 100)) ] || e2e_fail "the first border is $wider pixels wide after the drag, $even before"
e2e_screenshot "$E2E_SHOTS/file-window-split-dragged.png"
xdotool mousemove $((grip_x + 120)) "$grip_y" click --repeat 2 --delay 80 1
sleep 1
e2e_assert_eq "$even" "$(border_width 0)" "first border width after a double click on the grip"
e2e_log "screenshots: $E2E_SHOTS/file-window-maximised.png, file-window-history-menu.png"
