#!/usr/bin/env bash
# Closing a folder comparison window from its own menu closes that window
# only: the program, its main window and its other comparisons stay, and
# Compare Folders (Ctrl+D) opens a new folder comparison afterwards.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup folder_window_close

cd "$E2E_TMP"
mkdir -p one two
echo a >one/a.txt
echo b >two/a.txt
printf 'x\n' >x.txt
printf 'y\n' >y.txt
e2e_start_lumaro /NoSplash x.txt y.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - ')
e2e_key "$main" ctrl+d
folder=$(e2e_wait_window ' - Folder Comparison$' 30)
sleep 1
# File > Close of the folder window, while it is the active window.
e2e_key "$folder" alt+f c
e2e_wait_gone "$folder" 15
sleep 2
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "lumaro.exe ended when the folder window closed"
e2e_wait_class 'Lumaro::FrameClass' 1 10 >/dev/null  # the file comparison is still open
main=$(e2e_wait_main_frame 10 '^Lumaro - ')
e2e_key "$main" ctrl+d
e2e_wait_window ' - Folder Comparison$' 30 >/dev/null
sleep 2
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "lumaro.exe ended after a new folder window opened"
