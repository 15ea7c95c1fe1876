#!/usr/bin/env bash
# A folder among the command-line arguments opens a folder comparison of the
# full paths in a top-level frame of its own, in front of the main frame; with only folder windows open the main frame
# closes without asking.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup folder_comparison_from_command_line

mkdir -p "$E2E_TMP/dir1" "$E2E_TMP/dir2"
printf 'same\n' >"$E2E_TMP/dir1/same.txt"
printf 'same\n' >"$E2E_TMP/dir2/same.txt"
printf 'old\n' >"$E2E_TMP/dir1/changed.txt"
printf 'new\n' >"$E2E_TMP/dir2/changed.txt"
cd "$E2E_TMP"
e2e_start_lumaro /NoSplash dir1 dir2

e2e_wait_toplevel --class 'Lumaro::FolderFrameClass' \
    --title '^Z:.*dir1 and Z:.*dir2 - Folder Comparison$' --timeout 30 >/dev/null
main=$(e2e_wait_main_frame 30)

# The folder comparison's frame stays in front of the main frame shown after
# it (top-level windows are listed front first).
front() {
    e2e_windows lumaro.exe | awk -F'\t' '$1 == 0 && $4 == 1 { print $5; exit }'
}
deadline=$(e2e_deadline 10)
until [ "$(front)" = Lumaro::FolderFrameClass ]; do
    e2e_before "$deadline" || e2e_fail "the front window is $(front), not the folder comparison:
$(e2e_windows lumaro.exe)"
    sleep "$E2E_POLL"
done

# With no remembered size (L58, L59 are 0) the frame is 512 x 384.
size=$(e2e_windows lumaro.exe | awk -F'\t' '$1 == 0 && $5 == "Lumaro::FolderFrameClass" { split($6, r, ","); print r[3] "x" r[4] }')
e2e_assert_eq 512x384 "$size" "size of the new folder comparison frame"

# A command line with arguments opens no initial empty windows.
if e2e_window_texts 'Lumaro::FrameClass' | grep -q .; then
    e2e_fail "a file comparison window opened as well:
$(e2e_windows lumaro.exe)"
fi

# A click makes the main frame the active window; closing it ends the program.
# (near its bottom right corner, away from the folder frame).
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" $((WIDTH - 60)) $((HEIGHT - 60)) click 1
sleep 0.5
e2e_key "$main" alt+F4
e2e_wait_exit 20

