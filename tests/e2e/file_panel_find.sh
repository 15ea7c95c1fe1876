#!/usr/bin/env bash
# Searching a file panel: Ctrl+F with a text typed into the Find dialog, then
# F3 and Shift+F3 repeating it, each match read back through Ctrl+C and the
# status bar; a text that is nowhere gets the message and leaves the dialog
# open. Leaves a screenshot of the Find dialog in e2e-shots/.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup file_panel_find

cd "$E2E_TMP"
printf 'Alpha one\r\nbeta two\r\ngamma alpHa\r\ndelta\r\nALPHA end\r\n' >a.txt
printf 'Alpha one\r\nbeta 2\r\ngamma alpHa\r\ndelta\r\nALPHA end\r\n' >b.txt
e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - \[?Z:.*a\.txt and Z:.*b\.txt\]?$')
# The first panel takes the focus and moves to the change on line 2.
deadline=$(e2e_deadline 10)
while [ "$(e2e_windows lumaro.exe | awk -F'\t' '$8 == 1110 { print $9; exit }')" != 2 ]; do
    e2e_before "$deadline" || e2e_fail "the first panel did not move to line 2"
    sleep "$E2E_POLL"
done

status_text() { e2e_wine "$E2E_WINDOW_MESSAGE" text msctls_statusbar32; }

# Copies the selection and checks it and the status bar.
expect_match() {  # selected text, status text, what
    e2e_key "$main" ctrl+c
    local deadline clipboard
    deadline=$(e2e_deadline 10)
    while clipboard=$(e2e_wine "$E2E_READ_CLIPBOARD" | head -1) && [ "$clipboard" != "text: $1" ]; do
        e2e_before "$deadline" || e2e_fail "$3: the selection copied is '$clipboard', not 'text: $1'"
        sleep "$E2E_POLL"
    done
    e2e_assert_eq "$2" "$(status_text)" "$3: status bar"
}

e2e_key "$main" ctrl+f
dialog=$(e2e_wait_toplevel --title '^Find$' --class '#32770')
xdotool type --delay 30 alpha
e2e_screenshot "$E2E_SHOTS/find-dialog.png"
e2e_key "$dialog" Return
e2e_wait_gone "$dialog" 10
expect_match alpHa "The search text was found" "Find from line 2"

e2e_key "$main" F3
expect_match ALPHA "The search text was found" "F3 after the match"
e2e_key "$main" F3
expect_match Alpha "Passed the end of the file" "F3 round the end"
e2e_key "$main" shift+F3
expect_match ALPHA "Passed the end of the file" "Shift+F3 round the start"
e2e_key "$main" shift+F3
expect_match alpHa "The search text was found" "Shift+F3 before the match"

# Nowhere in the file: the message, then the dialog is still there.
e2e_key "$main" ctrl+f
dialog=$(e2e_wait_toplevel --title '^Find$' --class '#32770')
xdotool type --delay 30 omega
e2e_key "$dialog" Return
box=$(e2e_wait_box '^Lumaro$' "Cannot find the string 'omega'.")
e2e_screenshot "$E2E_SHOTS/find-not-found.png"
e2e_key "$box" Return
e2e_wait_gone "$box" 10
e2e_assert_eq "The search text was not found" "$(status_text)" "not found: status bar"
dialog=$(e2e_wait_toplevel --title '^Find$' --class '#32770')
e2e_key "$dialog" Escape
e2e_wait_gone "$dialog" 10
e2e_log "screenshots: $E2E_SHOTS/find-*.png"
