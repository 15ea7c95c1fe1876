#!/usr/bin/env bash
# A file on the command line that is there but cannot be read (here one of
# 4 GiB and more, sparse): the message names it and gives the reason, and
# stands over the main frame, shown first; the panel is not "File not found".
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup file_comparison_unreadable_file

truncate -s 4294967301 "$E2E_TMP/huge.bin"
printf 'two\n' >"$E2E_TMP/b.txt"
cd "$E2E_TMP"
e2e_start_lumaro /NoSplash huge.bin b.txt

box=$(e2e_wait_box '^Lumaro$' "huge.bin\", and \"Z:" 30)
e2e_assert_eq 1 "$(e2e_windows lumaro.exe | awk -F'\t' '$1 == 0 && $5 == "#32770" && $4 == 1' | wc -l)" "message boxes"
text=$(e2e_windows lumaro.exe | awk -F'\t' '$1 == 1 && $5 == "Static" && $9 ~ /calculating/ { print $9 }')
[[ "$text" == *"huge.bin"*"the first file couldn't be read: File too large (4 GiB or more)." ]] ||
    e2e_fail "message text: '$text'"
# The main frame is on screen behind the box.
main=$(e2e_wait_main_frame 5)
e2e_screenshot "$E2E_SHOTS/unreadable-file.png"
e2e_key "$box" Return
e2e_wait_gone "$box" 10
rm -f "$E2E_TMP/huge.bin"
