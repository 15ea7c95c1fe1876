#!/usr/bin/env bash
# The file comparison window on two real files: a CR LF file against an LF
# file with tabs, a line over 1024 characters, a change at the very start, an
# inserted and a removed block. Leaves screenshots in e2e-shots/ for a look.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup file_comparison_window

python3 - "$E2E_TMP" <<'PY'
import sys
folder = sys.argv[1]
a = ["first line of the old file"]
b = ["first line of the new file"]
for i in range(1, 30):
    a.append("common line %d\twith a tab" % i)
    b.append("common line %d\twith a tab" % i)
del b[20:22]
b[10:10] = ["an inserted line", "another inserted line"]
a.append("x" * 1500)
b.append("x" * 1500 + "y")
for i in range(30, 80):
    a.append("tail line %d" % i)
    b.append("tail line %d" % i)
open(folder + "/a.txt", "w", newline="").write("\r\n".join(a) + "\r\n")
open(folder + "/b.txt", "w", newline="").write("\n".join(b) + "\n")
PY
cd "$E2E_TMP"
E2E_DESKTOP=1280x1024
e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - \[?Z:.*a\.txt and Z:.*b\.txt\]?$')
# The first panel starts on the block after the one at line 1.
field_text() {  # control id
    e2e_windows lumaro.exe | awk -F'\t' -v id="$1" '$8 == id { print $9; exit }'
}
wait_field() {  # control id, expected text
    local deadline
    deadline=$(e2e_deadline 10)
    while [ "$(field_text "$1")" != "$2" ]; do
        e2e_before "$deadline" || e2e_fail "field $1 shows '$(field_text "$1")', not '$2'"
        sleep "$E2E_POLL"
    done
}
wait_field 1110 2
e2e_screenshot "$E2E_SHOTS/file-window-default.png"

# After a start from the command line the first panel has the focus: Ctrl+Page
# Down visits the blocks in turn: the insertion point at line 11, the removed
# lines at 21, the unchanged lines after them at 23.
e2e_key "$main" ctrl+Next
wait_field 1110 11
e2e_key "$main" ctrl+Next ctrl+Next
wait_field 1110 23
e2e_screenshot "$E2E_SHOTS/file-window-third-block.png"

# Select to the end of the second line below and copy: CR LF between lines,
# no line end after the last, the tab kept.
e2e_key "$main" shift+Down shift+Down shift+End ctrl+c
sleep 1
clipboard=$(e2e_wine "$E2E_READ_CLIPBOARD")
e2e_assert_eq 'text: common line 22\twith a tab\r\ncommon line 23\twith a tab\r\ncommon line 24\twith a tab
unicode: same' "$clipboard" "copied text"
e2e_screenshot "$E2E_SHOTS/file-window-selection.png"

# Page Down scrolls both panels together.
e2e_key "$main" Next Next
e2e_screenshot "$E2E_SHOTS/file-window-scrolled.png"

# F4 stacks the panels.
e2e_key "$main" F4
sleep 1
e2e_screenshot "$E2E_SHOTS/file-window-stacked.png"
e2e_key "$main" F4

# A line number typed into the first line-number field: below 1 goes to the
# first line, beyond the file to its last (81); Enter then focuses the panel.
go_to_line() {  # text typed
    e2e_key "$main" Tab Tab ctrl+a
    xdotool type --delay 30 -- "$1"
    e2e_key "$main" Return
}
go_to_line -5
wait_field 1110 1
go_to_line 9999
wait_field 1110 81

# A first file that does not exist: its border says so.
e2e_key "$main" Tab Tab Tab
sleep 0.5
e2e_key "$main" ctrl+a
xdotool type --delay 30 missing.txt
e2e_key "$main" Return
sleep 2
e2e_screenshot "$E2E_SHOTS/file-window-missing-first.png"
e2e_log "screenshots: $E2E_SHOTS/file-window-*.png"
