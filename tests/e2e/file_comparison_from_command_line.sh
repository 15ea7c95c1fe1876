#!/usr/bin/env bash
# Two file names on the command line open a file comparison; closing the main
# frame then asks for confirmation, and Yes ends the program.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup file_comparison_from_command_line

printf 'one\ntwo\nthree\n' >"$E2E_TMP/a.txt"
printf 'one\n2\nthree\nfour\n' >"$E2E_TMP/b.txt"
cd "$E2E_TMP"
e2e_start_lumaro /NoSplash a.txt b.txt

# The frame names the active document, the names made full paths (shortened
# in the middle); maximised children show it in brackets.
main=$(e2e_wait_window '^Lumaro - \[?Z:.*a\.txt and Z:.*b\.txt\]?$' 30)

# The comparison window is an MDI child, invisible to X: ask Wine. It is the
# only one: with file arguments no initial empty window opens.
titles=$(e2e_window_texts 'Lumaro::FrameClass')
[ "$(wc -l <<<"$titles")" -eq 1 ] && [[ "$titles" =~ ^Z:.*a\.txt\ and\ Z:.*b\.txt$ ]] ||
    e2e_fail "titles of the file comparison windows: '$titles'"

e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.\nAre you sure you want to exit Lumaro?' 15)
# Yes, No and Help.
buttons=$(e2e_windows lumaro.exe | awk -F'\t' '
    $1 == 0 { inbox = ($5 == "#32770" && $4 == 1) }
    $1 == 1 && inbox && $5 == "Button" && $4 == 1 { print $9 }' | sort | paste -sd,)
e2e_assert_eq '&No,&Yes,Help' "$buttons" "buttons of the confirmation box"
e2e_key "$box" y
e2e_wait_exit 20
