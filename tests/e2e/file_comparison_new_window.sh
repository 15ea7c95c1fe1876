#!/usr/bin/env bash
# A comparison opened from the command line: names made full paths, the
# first panel focused, both line-number fields showing their caret line.
# Window > New Window then opens a complete second view of it, and Ctrl+L
# while a comparison is maximised opens the new one maximised, its name
# fields selecting their text when they get the focus.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup file_comparison_new_window

# Long enough for vertical scroll bars, with the change buttons below them.
tail=$(seq -f 'tail line %g' 1 200)
printf 'one\ntwo\nthree\nfour\nfive\nsix\n%s\n' "$tail" >"$E2E_TMP/a.txt"
printf 'one\nTWO\nthree\nfour\nFIVE\nsix\n%s\n' "$tail" >"$E2E_TMP/b.txt"
cd "$E2E_TMP"
e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - ')

# How list_windows writes a Windows path of this folder (backslashes doubled).
listed_path() {  # file name
    local unix="$E2E_TMP/$1" windows
    windows="Z:${unix//\//\\}"
    printf '%s' "${windows//\\/\\\\}"
}
field_texts() {  # control id: the texts of every such field, in window order
    e2e_windows lumaro.exe | awk -F'\t' -v id="$1" '$8 == id && $4 == 1 { print $9 }'
}
wait_texts() {  # control id, expected texts (one a line), what
    local deadline
    deadline=$(e2e_deadline 10)
    while [ "$(field_texts "$1")" != "$2" ]; do
        e2e_before "$deadline" || e2e_fail "$3: fields $1 show '$(field_texts "$1" | paste -sd'|')', not '$(paste -sd'|' <<<"$2")'"
        sleep "$E2E_POLL"
    done
}
visible_count() {  # class
    e2e_windows lumaro.exe | awk -F'\t' -v c="$1" '$4 == 1 && tolower($5) == tolower(c)' | wc -l
}

# Relative names on the command line are compared as full paths.
wait_texts 1108 "$(listed_path a.txt)" "first name after the start"
wait_texts 1109 "$(listed_path b.txt)" "second name after the start"
# The first panel stands on the first change, the second on its first line.
wait_texts 1110 2 "first line number after the start"
wait_texts 1111 1 "second line number after the start"

# The first panel holds the focus: Ctrl+Page Down moves to the next block.
e2e_key "$main" ctrl+Next
wait_texts 1110 3 "first line number after Ctrl+Page Down"

# Window > New Window: a second view, complete, on the first change.
bars_before=$(visible_count ScrollBar)
e2e_key "$main" alt+w n
wait_texts 1108 "$(listed_path a.txt)
$(listed_path a.txt)" "first names of both views"
wait_texts 1109 "$(listed_path b.txt)
$(listed_path b.txt)" "second names of both views"
lines=$(field_texts 1110 | sort | paste -sd,)
e2e_assert_eq 2,3 "$lines" "first line numbers of both views"
e2e_assert_eq 4 "$(visible_count Lumaro::PanelClass)" "visible panels of both views"
e2e_assert_eq $((2 * bars_before)) "$(visible_count ScrollBar)" "visible scroll bars of both views"
e2e_screenshot "$E2E_SHOTS/file-new-window.png"

# Maximise the active comparison with a double click on its caption, then
# open a new one with Ctrl+L: it opens maximised too.
child_rect() {  # title regex: x,y,w,h of that MDI child
    e2e_windows lumaro.exe | awk -F'\t' -v t="$1" '$1 == 2 && $5 == "Lumaro::FrameClass" && $9 ~ t { print $6; exit }'
}
IFS=, read -r x y w h <<<"$(child_rect ':2$')"
xdotool mousemove $((x + w / 2)) $((y + 10)) click --repeat 2 --delay 80 1
client_width=$(e2e_windows lumaro.exe | awk -F'\t' '$5 == "MDIClient" { split($7, r, ","); print r[3]; exit }')
maximised() {  # title regex
    local width
    width=$(child_rect "$1" | cut -d, -f3)
    [ -n "$width" ] && [ "$width" -gt "$client_width" ]
}
deadline=$(e2e_deadline 10)
until maximised ':2$'; do
    e2e_before "$deadline" || e2e_fail "the second view did not maximise:
$(e2e_windows lumaro.exe)"
    sleep "$E2E_POLL"
done
# The frame names the maximised comparison once, in the brackets.
e2e_wait_main_frame 10 '^Lumaro - \[Z:[^[]*:2\]$' >/dev/null
# Its four change buttons (controls 1000 to 1003), moved by the maximise,
# are drawn afresh: a face, its edges and an arrow, not a blank patch.
change_buttons() {
    e2e_windows lumaro.exe | awk -F'\t' '
        $1 == 2 { inchild = ($5 == "Lumaro::FrameClass" && $9 ~ /:2$/) }
        inchild && $4 == 1 && $8 >= 1000 && $8 <= 1003 { print $6 }'
}
[ "$(change_buttons | wc -l)" -eq 4 ] || e2e_fail "the maximised view has not four change buttons:
$(e2e_windows lumaro.exe)"
deadline=$(e2e_deadline 10)
while :; do
    e2e_screenshot "$E2E_DIR/maximised.png"
    blank=0
    while IFS=, read -r x y w h; do
        colours=$(convert "$E2E_DIR/maximised.png" -crop "${w}x${h}+${x}+${y}" +repage -format %k info:)
        [ "$colours" -ge 3 ] || blank=$((blank + 1))
    done < <(change_buttons)
    [ "$blank" -eq 0 ] && break
    e2e_before "$deadline" || e2e_fail "$blank change button(s) of the maximised view are not drawn"
    sleep 0.5
done
e2e_key "$main" ctrl+l
wait_texts 1108 "You can type a filename here
$(listed_path a.txt)
$(listed_path a.txt)" "first names after Ctrl+L"
maximised '^$|^File Comparison' || e2e_fail "the new comparison is not maximised:
$(e2e_windows lumaro.exe)"

# Its first name field has the focus with the placeholder selected: typing
# replaces it, and so does typing into the second field after Tab.
xdotool type --delay 30 a.txt
wait_texts 1108 "a.txt
$(listed_path a.txt)
$(listed_path a.txt)" "first name typed"
e2e_key "$main" Tab
xdotool type --delay 30 b.txt
e2e_key "$main" Return
wait_texts 1108 "$(listed_path a.txt)
$(listed_path a.txt)
$(listed_path a.txt)" "first names after Enter"
wait_texts 1109 "$(listed_path b.txt)
$(listed_path b.txt)
$(listed_path b.txt)" "second names after Enter"
e2e_screenshot "$E2E_SHOTS/file-new-window-ctrl-l.png"
e2e_log "screenshots: $E2E_SHOTS/file-new-window*.png"
