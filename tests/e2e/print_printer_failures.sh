#!/usr/bin/env bash
# A printer that fails: the spooler cannot start the job (its folder is a
# file), then the printer's port is a file in a folder that is gone, so the
# finished job cannot be written. Each failure is told with the printer, the
# step and the system's reason; nothing is printed half, and once the
# printer is sound again the same window prints.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup print_printer_failures

mkdir -p "$WINEPREFIX/drive_c/print"
ps="$WINEPREFIX/drive_c/print/out.ps"
spool="$WINEPREFIX/drive_c/windows/system32/spool/printers"
e2e_wine "$E2E_ADD_PRINTER" 'C:\print\out.ps' >/dev/null || e2e_fail "could not add the test printer"

cd "$E2E_TMP"
for i in $(seq 1 120); do echo "line $i of the file"; done >a.txt
sed 's/^line 5 of the file$/changed line 5/' a.txt >b.txt
e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - ')
deadline=$(e2e_deadline 30)
until [ "$(e2e_windows lumaro.exe | awk -F'\t' '$8 == 1110 && $4 == 1 { print $9; exit }')" = 5 ]; do
    e2e_before "$deadline" || e2e_fail "the comparison did not finish"
    sleep "$E2E_POLL"
done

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
deadline=$(e2e_deadline 60)
until [ -s "$ps" ] && grep -q '%%EOF' "$ps"; do
    e2e_before "$deadline" || e2e_fail "nothing printed into $ps after the failures"
    sleep "$E2E_POLL"
done
grep -q 'changed line 5' <<<"$(ps2ascii "$ps" 2>/dev/null)" || e2e_fail "the printout after the failures lacks its text"
