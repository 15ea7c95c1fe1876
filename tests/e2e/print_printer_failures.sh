#!/usr/bin/env bash
# A printer that fails: the spooler cannot start the job (its folder is a
# file), then the printer's port is a file in a folder that is gone, so the
# finished job cannot be written. Each failure is told with the printer, the
# step and the system's reason; nothing is printed half, and once the
# printer is sound again the same window prints.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup print_printer_failures
source "$(dirname "$0")/../../tools/e2e/print_tests.sh"

add_test_printer

cd "$E2E_TMP"
for i in $(seq 1 120); do echo "line $i of the file"; done >a.txt
sed 's/^line 5 of the file$/changed line 5/' a.txt >b.txt
open_file_comparison 5

print_all() {
    e2e_key "$main" ctrl+p
    local dialog
    dialog=$(e2e_wait_toplevel --title '^Print$' --class '#32770' --timeout 20)
    e2e_key "$dialog" Return
    e2e_wait_gone "$dialog" 10
}
# The failure's box names the printer and the step, then the reason on a
# line of its own.
expect_failure() {  # step, screenshot
    local box
    box=$(e2e_wait_box '^Lumaro$' "Printing on \"Lumaro Test Printer\" (C:\\\\print\\\\out.ps) failed while $1.\\n" 60)
    e2e_screenshot "$E2E_SHOTS/$2"
    e2e_key "$box" Return
    e2e_wait_gone "$box" 10
}

# The spooler's folder is a file: the job cannot start.
rm -rf "$spool"
: >"$spool"
print_all
expect_failure "starting the document" print-failed-to-start.png
[ ! -e "$ps" ] || e2e_fail "a job that did not start wrote $ps"
rm -f "$spool"
mkdir "$spool"

# The port's folder is gone: the job is spooled but cannot be written out.
rm -rf "$WINEPREFIX/drive_c/print"
print_all
expect_failure "ending the document" print-failed-to-end.png
[ ! -e "$WINEPREFIX/drive_c/print" ] || e2e_fail "the failed job made C:\\print"

# Sound again: the same window prints.
mkdir -p "$WINEPREFIX/drive_c/print"
print_all
wait_for_printout "after the failures"
grep -q 'changed line 5' <<<"$(ps2ascii "$ps" 2>/dev/null)" || e2e_fail "the printout after the failures lacks its text"
