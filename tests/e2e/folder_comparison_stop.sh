#!/usr/bin/env bash
# A long folder comparison keeps the window responsive: rows appear while
# it runs, the progress pane moves, and Stop (Esc) ends it within a fraction
# of a second, keeping the rows shown so far and telling nothing.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup folder_comparison_stop
[ -n "${E2E_WINDOW_MESSAGE:-}" ] || e2e_fail "E2E_WINDOW_MESSAGE is not set"

cd "$E2E_TMP"
# 300 folders of 60 files on each side, every file different.
python3 - <<'PY'
import os
for side in ("one", "two"):
    for d in range(300):
        folder = os.path.join(side, "folder%03d" % d)
        os.makedirs(folder)
        for f in range(60):
            with open(os.path.join(folder, "file%02d.txt" % f), "w") as out:
                out.write("%s %d %d\n" % (side, d, f))
PY
total=$((300 * 61))

rows() { e2e_wine "$E2E_WINDOW_MESSAGE" count Lumaro::FolderListClass || echo 0; }
ticks() { awk '{ print $14 + $15 }' "/proc/$E2E_PID/stat"; }

e2e_start_lumaro /NoSplash one two
folder=$(e2e_wait_window ' - Folder Comparison$' 30)

# Rows come while the comparison runs.
deadline=$(e2e_deadline 60)
until [ "$(rows)" -gt 0 ]; do
    e2e_before "$deadline" || e2e_fail "no rows within 60 s"
    sleep "$E2E_POLL"
done
shown=$(rows)
[ "$shown" -lt "$total" ] || e2e_fail "the comparison ended before it could be stopped ($shown rows)"
e2e_screenshot "$E2E_SHOTS/folder_stop-running.png"
sleep 1
more=$(rows)
[ "$more" -gt "$shown" ] || e2e_fail "no new rows in a second while comparing ($shown, then $more)"
e2e_log "rows while comparing: $shown, a second later $more"

# Esc stops it: within half a second the program is idle and the rows stay.
e2e_wine "$E2E_WINDOW_MESSAGE" activate Lumaro::FolderFrameClass || e2e_fail "the folder window cannot be activated"
xdotool key Escape
stopped_at=$(e2e_now)
before=$(ticks)
sleep 0.5
idle_from=$(ticks)
sleep 1
after=$(ticks)
[ "$after" -le $((idle_from + 5)) ] ||
    e2e_fail "still busy after Stop: $((after - idle_from)) ticks in the second after the first half"
left=$(rows)
[ "$left" -lt "$total" ] && [ "$left" -ge "$more" ] || e2e_fail "after Stop the list shows $left rows"
sleep 1
[ "$(rows)" = "$left" ] || e2e_fail "rows kept coming after Stop"
e2e_expect_no_box 2
e2e_log "stopped $(e2e_elapsed_since "$stopped_at") s ago with $left of $total rows; $((idle_from - before)) ticks in the first half second"

# The window still answers: a page down scrolls the list.
xdotool key Next Next
sleep 0.5
e2e_screenshot "$E2E_SHOTS/folder_stop-stopped.png"
