#!/usr/bin/env bash
# The merge editor on two small files: Edit Merged File with both sides of
# every block chosen shows all six styles in their colours; its text is the
# chosen lines (a backslash and braces unchanged); a typed line and Replace
# All edit it; Save writes CR LF; closing a changed editor asks first; a full
# disk ends in message 3011 with the target untouched. Leaves screenshots in
# e2e-shots/.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup merge_editor

# Blocks: unchanged, changed, unchanged, removed, unchanged, inserted.
printf 'same 1\r\nold \\path {x}\r\nsame 2\r\ngone line\r\nsame 3\r\n' >"$E2E_TMP/a.txt"
printf 'same 1\r\nnew text\r\nsame 2\r\nsame 3\r\nadded line\r\n' >"$E2E_TMP/b.txt"
cd "$E2E_TMP"

# Six colours of our own, one per style, so that each can be told apart.
key='HKCU\Software\Ostrel\Lumaro\1.0'
colours=(0x00C00000 0x000000C0 0x0000A000 0x00C000C0 0x00008080 0x00808000)
for i in 0 1 2 3 4 5; do
    e2e_reg_add "$key" "L$((50 + i))" REG_DWORD "$((colours[i]))"
done

e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - \[?Z:.*a\.txt and Z:.*b\.txt\]?$')
# The comparison is done when the first line-number field shows a line.
deadline=$(e2e_deadline 30)
until e2e_windows lumaro.exe | awk -F'\t' '$8 == 1110 && $9 != "" { found = 1 } END { exit !found }'; do
    e2e_before "$deadline" || e2e_fail "no comparison results"
    sleep "$E2E_POLL"
done
message() { e2e_wine "$E2E_WINDOW_MESSAGE" "$@"; }
# Both sides of every block: the first file's lines, then the second's.
message command Lumaro::FrameClass 33016 || e2e_fail "Select All of the second file"
message command Lumaro::FrameClass 33022 || e2e_fail "Edit Merged File"
editor_open() {
    e2e_windows lumaro.exe | awk -F'\t' '$4 == 1 && $5 == "RICHEDIT" { found = 1 } END { exit !found }'
}
deadline=$(e2e_deadline 30)
until editor_open; do
    e2e_before "$deadline" || e2e_fail "no merge editor"
    sleep "$E2E_POLL"
done
editor=$main

copy_text() {
    message command Lumaro::EditFrameClass 57642
    message command Lumaro::EditFrameClass 57634
    sleep 1
    e2e_wine "$E2E_READ_CLIPBOARD"
}

# Each line in the colour of its style, read from the screen line by line:
# rows of one colour make one line.
sleep 1
e2e_screenshot "$E2E_SHOTS/merge-editor-styles.png"
client=$(e2e_windows lumaro.exe | awk -F'\t' '$4 == 1 && $5 == "RICHEDIT" { print $7; exit }')
hex_colours=$(for c in "${colours[@]}"; do printf '%06X,' "$c"; done)
styles=$(python3 "$E2E_SOURCE_DIR/tests/e2e/line_colours.py" "$E2E_SHOTS/merge-editor-styles.png" "$client" \
    "${hex_colours%,}")
# same 1 (first, second), old and new (changed), same 2, gone (removed),
# same 3, added (inserted)
e2e_assert_eq "0 1 2 3 0 1 4 0 1 5" "$styles" "the styles of the lines on the screen"

text=$(copy_text)
expected='same 1\r\nsame 1\r\nold \\path {x}\r\nnew text\r\nsame 2\r\nsame 2\r\ngone line\r\nsame 3\r\nsame 3\r\nadded line\r\n'
e2e_assert_eq "text: $expected
unicode: same" "$text" "the editor's text"

# A typed line at the end, then Replace All over the whole file with a
# replacement that holds the find text.
e2e_key "$editor" ctrl+End
xdotool type --delay 30 'typed same'
e2e_key "$editor" ctrl+h
replace=$(e2e_wait_toplevel --title '^Replace$' --class '#32770' --timeout 20)
e2e_key "$replace" ctrl+a
xdotool type --delay 30 'same'
e2e_key "$replace" Tab
xdotool type --delay 30 'same same'
message command '#32770' 1079 || true  # whole file
message command '#32770' 1009 || e2e_fail "Replace All"
sleep 1
message command '#32770' 2 || true
e2e_wait_gone "$replace" 10
text=$(copy_text)
expected='same same 1\r\nsame same 1\r\nold \\path {x}\r\nnew text\r\nsame same 2\r\nsame same 2\r\ngone line\r\nsame same 3\r\nsame same 3\r\nadded line\r\ntyped same same'
e2e_assert_eq "text: $expected
unicode: same" "$text" "the text after Replace All"

# Save: CR LF line ends; the end of the text has no line end.
message command Lumaro::EditFrameClass 57604
save=$(e2e_wait_toplevel --title '^Save Merged File$' --class '#32770' --timeout 20)
e2e_key "$save" ctrl+a
xdotool type --delay 20 'Z:'"$(pwd | tr / '\\')"'\merged.txt'
e2e_key "$save" Return
e2e_wait_gone "$save" 20
deadline=$(e2e_deadline 10)
while [ ! -f merged.txt ]; do e2e_before "$deadline" || e2e_fail "merged.txt not written"; sleep 0.2; done
sleep 0.5
printf "$expected" | cmp - merged.txt || e2e_fail "merged.txt: $(od -c merged.txt | head)"
[ -z "$(ls | grep '^tmp[0-9]*$' || true)" ] || e2e_fail "temporary files left: $(ls)"

# A full disk: the save ends in message 3011, and the target keeps its bytes.
if [ "$(id -u)" = 0 ]; then
    full="$E2E_DIR/full"
    mkdir -p "$full"
    mount -t tmpfs -o size=64k tmpfs "$full"
    trap 'umount "$full" 2>/dev/null || true; e2e_teardown' EXIT
    head -c 20000 /dev/zero | tr '\0' 'k' >"$full/target.txt"
    # The rest of the disk is taken: not one byte of the text fits.
    dd if=/dev/zero of="$full/filler" bs=1k 2>/dev/null || true
    before=$(md5sum <"$full/target.txt")
    message command Lumaro::EditFrameClass 57604
    save=$(e2e_wait_toplevel --title '^Save Merged File$' --class '#32770' --timeout 20)
    e2e_key "$save" ctrl+a
    xdotool type --delay 20 'Z:'"$(echo "$full" | tr / '\\')"'\target.txt'
    e2e_key "$save" Return
    # Replacing an existing file asks first.
    confirm=$(e2e_wait_box '.' 'already exists' 20)
    e2e_key "$confirm" y
    box=$(e2e_wait_box '.' 'Ran out of disk space while saving the merged file.' 30)
    e2e_screenshot "$E2E_SHOTS/merge-editor-disk-full.png"
    e2e_key "$box" Return
    e2e_wait_gone "$box" 10
    e2e_assert_eq "$before" "$(md5sum <"$full/target.txt")" "the target after a full disk"
    e2e_assert_eq "filler target.txt" "$(ls "$full" | paste -sd' ')" "files on the full disk"
    umount "$full"
else
    e2e_log "not root: the full-disk save is not tried"
fi

# Closing a changed editor asks 3014: Cancel keeps it, No closes it.
e2e_key "$editor" ctrl+End
xdotool type --delay 30 'x'
message command Lumaro::EditFrameClass 57602 || true
box=$(e2e_wait_box '.' 'Do you want to save the changes you have made in this window?' 20)
e2e_key "$box" Escape
e2e_wait_gone "$box" 10
editor_open || e2e_fail "Cancel closed the editor"
message command Lumaro::EditFrameClass 57602 || true
box=$(e2e_wait_box '.' 'Do you want to save the changes you have made in this window?' 20)
e2e_key "$box" n
e2e_wait_gone "$box" 10
deadline=$(e2e_deadline 10)
while editor_open; do
    e2e_before "$deadline" || e2e_fail "the editor is still open"
    sleep 0.2
done
