#!/usr/bin/env bash
# Saving the merged file through the real dialog: boxes ticked with the mouse
# (a click swaps a block's side, a Shift-click adds a side) and with Space,
# then Save As (Ctrl+S) with LF picked in the line-ending group, and the
# second panel's Save Merged File with Preserve; the saved bytes are compared
# with what the ticks ask for. Leaves a screenshot of the dialog in e2e-shots/.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup save_merged_file

# Blocks: 0 changed, 1 unchanged, 2 removed, 3 unchanged, 4 inserted,
# 5 unchanged, 6 changed (the first file's last line has no line end).
printf 'old first\r\ncommon 1\r\ncommon 2\r\nremoved\r\ncommon 3\r\ncommon 4\r\nold tail' >"$E2E_TMP/a.txt"
printf 'new first\ncommon 1\ncommon 2\ncommon 3\ninserted\ncommon 4\nnew tail\n' >"$E2E_TMP/b.txt"
cd "$E2E_TMP"
e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - \[?Z:.*a\.txt and Z:.*b\.txt\]?$')
# Screen rectangle "x y w h" of lumaro's visible windows of a class, the
# n-th from the left (0 first).
rect_of_class() {  # class n
    e2e_windows lumaro.exe | awk -F'\t' -v c="$1" '$4 == 1 && $5 == c { split($7, r, ","); print r[1], r[2], r[3], r[4] }' |
        sort -n | sed -n "$(($2 + 1))p"
}
# The same of a control by its id.
rect_of_control() {  # id
    e2e_windows lumaro.exe | awk -F'\t' -v id="$1" '$4 == 1 && $8 == id { split($7, r, ","); print r[1], r[2], r[3], r[4]; exit }'
}
deadline=$(e2e_deadline 30)
until [ -n "$(rect_of_class Lumaro::PanelClass 1)" ]; do
    e2e_before "$deadline" || e2e_fail "the panels did not appear"
    sleep "$E2E_POLL"
done
sleep 1
click_at() {  # x y [modifier]
    xdotool mousemove --sync "$1" "$2"
    if [ -n "${3:-}" ]; then
        xdotool keydown "$3" click 1 keyup "$3"
    else
        xdotool click 1
    fi
    # Apart by more than a double click's time.
    sleep 1
}
# The first panel's box of block 0 sits in its right 14 pixels, rows 0-12.
read -r px py pw ph < <(rect_of_class Lumaro::PanelClass 0)
[ -n "$pw" ] || e2e_fail "no first panel"
# A first click on plain text brings the window forward.
click_at $((px + pw / 2)) $((py + ph / 2))
click_at $((px + pw - 7)) $((py + 6))          # block 0: the second file's line
click_at $((px + pw - 7)) $((py + 6)) shift    # and the first file's as well
# Space on the last line: block 6 swaps to the second file.
e2e_key "$main" ctrl+End space
sleep 0.5

windows_path() { echo "Z:${1//\//\\}"; }

# save FILE BUTTON_ID OPENER...: runs the dialog that the command OPENER
# opens, picks the line-ending button (none: the one it starts with), types
# the name and saves.
save() {
    local file=$1 button=$2
    shift 2
    "$@"
    local dialog
    dialog=$(e2e_wait_toplevel --title '^Save Merged File$' --class '#32770' --timeout 20)
    sleep 1
    # The name the dialog suggests (its name field, control 1148).
    local suggested deadline
    deadline=$(e2e_deadline 5)
    while :; do
        suggested=$(e2e_windows lumaro.exe | awk -F'\t' '$4 == 1 && $5 == "Edit" && $8 == 1148 { print $9; exit }')
        [ "$suggested" = "${SUGGESTED:-}" ] || ! e2e_before "$deadline" && break
        sleep "$E2E_POLL"
    done
    e2e_assert_eq "${SUGGESTED:-}" "$suggested" "the suggested name"
    if [ "$button" != none ]; then
        read -r bx by bw bh < <(rect_of_control "$button")
        [ -n "${bw:-}" ] || e2e_fail "no button $button in the save dialog"
        click_at $((bx + 6)) $((by + bh / 2))
        e2e_screenshot "$E2E_SHOTS/save-merged-dialog-$button.png"
    fi
    e2e_key "$dialog" alt+n ctrl+a
    xdotool type --delay 20 -- "$(windows_path "$E2E_TMP/$file")"
    e2e_key "$dialog" Return
    local deadline
    deadline=$(e2e_deadline 20)
    until [ -f "$E2E_TMP/$file" ]; do
        e2e_before "$deadline" || e2e_fail "$file was not saved"
        sleep "$E2E_POLL"
    done
    sleep 0.5
}

# Ctrl+S (Save As) starts with CR LF, the first file's line end.
save merged-initial.txt none e2e_key "$main" ctrl+s
e2e_assert_eq "$(printf 'old first\r\nnew first\r\ncommon 1\r\ncommon 2\r\nremoved\r\ncommon 3\r\ncommon 4\r\nnew tail\r\n' | od -c)" \
    "$(od -c <merged-initial.txt)" "the merged file saved with the first choice"

# Again, with LF picked.
save merged-lf.txt 1082 e2e_key "$main" ctrl+s
e2e_assert_eq "$(printf 'old first\nnew first\ncommon 1\ncommon 2\nremoved\ncommon 3\ncommon 4\nnew tail\n' | od -c)" \
    "$(od -c <merged-lf.txt)" "the merged file saved with LF"

# The second panel's context menu, "Save Merged File...", with Preserve.
second_panel_save() {
    read -r qx qy qw qh < <(rect_of_class Lumaro::PanelClass 1)
    xdotool mousemove --sync $((qx + qw / 2)) $((qy + qh / 2)) click 3
    sleep 1
    xdotool key s
}
SUGGESTED=b.txt save merged-preserve.txt 1087 second_panel_save
e2e_assert_eq "$(printf 'old first\r\nnew first\ncommon 1\r\ncommon 2\r\nremoved\r\ncommon 3\r\ncommon 4\r\nnew tail\n' | od -c)" \
    "$(od -c <merged-preserve.txt)" "the merged file saved with Preserve"
# Nothing else is left beside them.
e2e_assert_eq "a.txt b.txt merged-initial.txt merged-lf.txt merged-preserve.txt" "$(ls | sort | paste -sd' ')" "the folder's files"
e2e_log "screenshots: $E2E_SHOTS/save-merged-dialog-*.png"
