#!/usr/bin/env bash
# Options written through automation reach the windows already open: a
# script turns the red of changed, inserted and removed lines green in a
# program the user started, and the open file comparison redraws in green at
# once. The program saves the new colours when it exits.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup automation_options_in_open_views
scripts=$(realpath "$(dirname "$0")/automation")
key='HKCU\Software\Ostrel\Lumaro\1.0'
cd "$E2E_TMP"
printf 'same\nchanged here\nsame again\nremoved line\nend\n' >first.txt
printf 'same\nchanged there\nsame again\nend\ninserted line\n' >second.txt

# Pixels inside the main frame's client area (the comparison window, not
# the toolbar's pictures) that are plainly red, and plainly green.
count_pixels() {  # shot
    local x y w h
    IFS=, read -r x y w h < <(e2e_windows lumaro.exe | awk -F'\t' '$5 == "MDIClient" { print $7; exit }')
    convert "$1" -crop "${w}x$h+$x+$y" +repage -depth 8 rgb:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
red = green = 0
for i in range(0, len(data), 3):
    r, g, b = data[i], data[i + 1], data[i + 2]
    if r > 150 and g < 80 and b < 80: red += 1
    if g > 120 and r < 80 and b < 80: green += 1
print(red, green)'
}

e2e_start_lumaro /NoSplash "$(winepath_of first.txt)" "$(winepath_of second.txt)"
lumaro_pid=$E2E_PID
e2e_wait_main_frame 30 >/dev/null
# Compared: the first panel's line field moves on to the first change.
deadline=$(e2e_deadline 20)
until [ "$(e2e_windows lumaro.exe | awk -F'\t' '$8 == 1110 { print $9; exit }')" = 2 ]; do
    e2e_before "$deadline" || e2e_fail "the comparison did not show its first change"
    sleep "$E2E_POLL"
done
sleep 1
e2e_screenshot "$E2E_SHOTS/automation_options_before.png"
read -r red green < <(count_pixels "$E2E_SHOTS/automation_options_before.png")
e2e_log "before: $red red, $green green pixels"
((red > 100)) || e2e_fail "the comparison shows no red lines before ($red red pixels)"
((green < 20)) || e2e_fail "the comparison shows green before ($green green pixels)"

# 0x00A000: green, as a COLORREF.
e2e_cscript "$scripts/options_in_open_views.vbs" 40960
e2e_assert_eq "colour 40960 40960 40960" "$(grep '^colour' "$E2E_SCRIPT_OUT")" "the colours read back"
e2e_assert_eq "error 0" "$(grep '^error' "$E2E_SCRIPT_OUT")" "the script's error"
deadline=$(e2e_deadline 10)
while :; do
    e2e_screenshot "$E2E_SHOTS/automation_options_after.png"
    read -r red green < <(count_pixels "$E2E_SHOTS/automation_options_after.png")
    ((green > 100 && red < 20)) && break
    e2e_before "$deadline" || e2e_fail "the open comparison did not redraw in green: $red red, $green green pixels"
    sleep 0.5
done
e2e_log "after: $red red, $green green pixels"

e2e_cscript "$scripts/close_program.vbs"
e2e_wait_exit 30 "$lumaro_pid"
e2e_assert_eq 40960 "$(e2e_reg_query "$key" L1)" "L1 (ChangedFgnd) saved at exit"
e2e_assert_eq 0 "$(e2e_reg_query "$key" L19)" "L19 (ShowLineNumbers) saved at exit"
