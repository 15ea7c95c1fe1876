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

# The frame names the active document; maximised children show it in brackets.
main=$(e2e_wait_window '^Lumaro - \[?a\.txt and b\.txt\]?$' 30)

# The comparison window is an MDI child, invisible to X: ask Wine.
e2e_window_texts 'Lumaro::FrameClass' | grep -qx 'a.txt and b.txt' ||
    e2e_fail "no file comparison window titled 'a.txt and b.txt'; lumaro's windows:
$(e2e_windows lumaro.exe)"

e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.\nAre you sure you want to exit Lumaro?' 15)
e2e_key "$box" y
e2e_wait_exit 20
