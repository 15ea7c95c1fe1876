#!/usr/bin/env bash
# Pictures beside menu items: the File menu of a file comparison shows the
# strip's picture beside Compare Files and, with merging switched off, an
# embossed grey one beside the disabled Save To; the first panel's context
# menu shows them too. Then the button colours change inside the running
# program: the menu pictures and the toolbar are drawn in the new colours.
# Leaves screenshots in e2e-shots/.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup menu_icons

printf 'same 1\r\nold line\r\nsame 2\r\n' >"$E2E_TMP/a.txt"
printf 'same 1\r\nnew line\r\nsame 2\r\n' >"$E2E_TMP/b.txt"
cd "$E2E_TMP"
strip="$E2E_SOURCE_DIR/resources/pictures/menu_icons.bmp"

# Without merging, the merge commands are disabled: their pictures greyed.
e2e_reg_add 'HKCU\Software\Ostrel\Lumaro\1.0' L28 REG_DWORD 0

e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - ')
deadline=$(e2e_deadline 30)
until e2e_windows lumaro.exe | awk -F'\t' '$8 == 1110 && $9 != "" { found = 1 } END { exit !found }'; do
    e2e_before "$deadline" || e2e_fail "no comparison results"
    sleep "$E2E_POLL"
done

# The rectangle (x,y,w,h) of the open pop-up menu, once it is shown.
menu_rect() {
    local deadline rect
    deadline=$(e2e_deadline 20)
    while :; do
        rect=$(e2e_windows lumaro.exe | awk -F'\t' '$1 == 0 && $4 == 1 && $5 == "#32768" { print $6; exit }')
        [ -n "$rect" ] && { echo "$rect"; return 0; }
        e2e_before "$deadline" || e2e_fail "no pop-up menu"
        sleep "$E2E_POLL"
    done
}
# The picture area of a menu: its left 40 pixels.
picture_area() {
    local x y w h
    IFS=, read -r x y w h <<<"$1"
    echo "$x,$y,40,$h"
}
# expect_picture SHOT AREA INDEX MODE WHAT
expect_picture() {
    python3 "$E2E_SOURCE_DIR/tests/e2e/menu_icon_pixels.py" "$1" "$2" "$strip" "$3" "$4" >/dev/null ||
        e2e_fail "$5: picture $3 ($4) not drawn in $2 (see $1)"
}
expect_no_picture() {
    if python3 "$E2E_SOURCE_DIR/tests/e2e/menu_icon_pixels.py" "$1" "$2" "$strip" "$3" "$4" >/dev/null; then
        e2e_fail "$5: picture $3 drawn $4 in $2 (see $1)"
    fi
}
close_menus() {
    xdotool key --window "$main" Escape Escape
    local deadline
    deadline=$(e2e_deadline 10)
    while e2e_windows lumaro.exe | awk -F'\t' '$4 == 1 && $5 == "#32768" { found = 1 } END { exit !found }'; do
        e2e_before "$deadline" || e2e_fail "the menu stays open"
        sleep "$E2E_POLL"
    done
}

# File menu: Compare Files (picture 2) as drawn; Save To the first file
# (picture 24) greyed, never in its colours.
e2e_key "$main" alt+f
area=$(picture_area "$(menu_rect)")
sleep 0.5
shot="$E2E_SHOTS/menu-icons-file.png"
e2e_screenshot "$shot"
expect_picture "$shot" "$area" 2 normal "Compare Files"
expect_picture "$shot" "$area" 24 greyed "disabled Save To"
expect_no_picture "$shot" "$area" 24 normal "disabled Save To"
close_menus

# The first (left) panel's context menu: Open First File (22) as drawn, Edit
# Merged File (8) greyed.
panel=$(e2e_windows lumaro.exe | awk -F'\t' '$4 == 1 && $5 == "Lumaro::PanelClass" { print $7 }' | sort -t, -n -k1,1 | head -1)
[ -n "$panel" ] || e2e_fail "no file panel"
IFS=, read -r px py pw ph <<<"$panel"
xdotool mousemove $((px + pw / 2)) $((py + ph / 2)) click 3
area=$(picture_area "$(menu_rect)")
sleep 0.5
shot="$E2E_SHOTS/menu-icons-context.png"
e2e_screenshot "$shot"
expect_picture "$shot" "$area" 22 normal "Open First File"
expect_picture "$shot" "$area" 8 greyed "disabled Edit Merged File"
close_menus

# New button colours inside the program: face, shadow and highlight.
e2e_wine "$E2E_SET_SYSTEM_COLOURS" lumaro.exe 15=E0C080 16=805020 20=FFF0E0 ||
    e2e_fail "could not change the system colours"
sleep 1
e2e_key "$main" alt+f
area=$(picture_area "$(menu_rect)")
sleep 0.5
shot="$E2E_SHOTS/menu-icons-new-colours.png"
e2e_screenshot "$shot"
expect_picture "$shot" "$area" 2 normal:E0C080 "Compare Files in the new face colour"
expect_picture "$shot" "$area" 24 greyed:805020 "disabled Save To in the new shadow colour"
close_menus

# The toolbar's empty end shows the new face.
bar=$(e2e_windows lumaro.exe | awk -F'\t' '$4 == 1 && $5 == "ToolbarWindow32" { print $6; exit }')
[ -n "$bar" ] || e2e_fail "no toolbar"
IFS=, read -r bx by bw bh <<<"$bar"
shot="$E2E_SHOTS/menu-icons-toolbar-new-colours.png"
e2e_screenshot "$shot"
colour=$(convert "$shot" -depth 8 -format '%[hex:p{'$((bx + bw - 6))','$((by + bh / 2))'}]' info:)
e2e_assert_eq E0C080 "${colour:0:6}" "the toolbar's face after the colour change"
e2e_log "menu pictures drawn, greyed and recoloured as expected"
