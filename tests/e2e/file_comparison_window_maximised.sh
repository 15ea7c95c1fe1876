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
e2e_wait_main_frame 30 '^Lumaro - a\.txt and b\.txt' >/dev/null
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
e2e_log "screenshots: $E2E_SHOTS/file-window-maximised.png, file-window-history-menu.png"
