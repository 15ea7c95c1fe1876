#!/usr/bin/env bash
# Two file comparison windows in the main frame, with the tab panel along its
# bottom; leaves e2e-shots/main-two-comparisons.png for a look.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup two_comparisons_screenshot

printf 'alpha\nbeta\ngamma\ndelta\n' >"$E2E_TMP/a.txt"
printf 'alpha\nBETA\ngamma\nepsilon\nzeta\n' >"$E2E_TMP/b.txt"
cd "$E2E_TMP"
# In a Wine desktop, whose frames have title bars.
E2E_DESKTOP=1280x1024
e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - \[?Z:.*a\.txt and Z:.*b\.txt\]?$')

# Compare Files opens a second, empty file comparison window.
e2e_key "$main" ctrl+l
e2e_wait_class 'Lumaro::FrameClass' 2 20 >/dev/null

# The tab panel (control 33074) shows while comparison windows are open.
listing=$(e2e_windows lumaro.exe)
tab_height=$(awk -F'\t' '$1 == 1 && $4 == 1 && $8 == 33074 { split($7, r, ","); print r[4] }' <<<"$listing")
[ -n "$tab_height" ] && [ "$tab_height" -ge 25 ] ||
    e2e_fail "no tab panel of height 25 or more along the main frame:
$listing"

e2e_screenshot "$E2E_SHOTS/main-two-comparisons.png"
e2e_log "screenshot: $E2E_SHOTS/main-two-comparisons.png"

e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
e2e_key "$box" y
e2e_wait_exit 20
