#!/usr/bin/env bash
# Printing in a prefix without any printer (as a fresh system has none):
# Print (Ctrl+P), Print Preview and Printer Setup each say so in a message
# box of ours, before any print dialog and instead of the system's own box;
# nothing is spooled, and the window still answers afterwards.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup print_without_printer
source "$(dirname "$0")/../../tools/e2e/print_tests.sh"
[ -n "${E2E_WINDOW_MESSAGE:-}" ] || e2e_fail "E2E_WINDOW_MESSAGE is not set"
no_printer='No printer is installed.'

# The prefix is a copy of the template, which no test gives a printer; the
# host's printers (through CUPS) would show here too.
printers=$(e2e_wine reg query 'HKLM\System\CurrentControlSet\Control\Print\Printers' | grep -c '\\Printers\\' || true)
e2e_assert_eq 0 "$printers" "printers in the prefix"

cd "$E2E_TMP"
for i in $(seq 1 40); do echo "line $i"; done >a.txt
sed 's/^line 7$/line seven/' a.txt >b.txt
open_file_comparison 7

# The box of ours, and no other dialog beside it (neither our print dialog
# nor the system's printer setup); answered with Enter.
expect_no_printer_box() {  # what was asked, screenshot name
    local box listing
    box=$(e2e_wait_box '^Lumaro$' "$no_printer" 20) || e2e_fail "$1: no message that there is no printer"
    listing=$(e2e_windows lumaro.exe)
    e2e_assert_eq 1 "$(_e2e_match_toplevels . '#32770' '' '' <<<"$listing" | wc -l)" "$1: dialog boxes shown"
    [ -z "${2:-}" ] || e2e_screenshot "$E2E_SHOTS/$2"
    e2e_key "$box" Return
    e2e_wait_gone "$box" 10
}
command_view() {  # command id, posted to the comparison window's frame
    e2e_wine "$E2E_WINDOW_MESSAGE" command Lumaro::FrameClass "$1" || e2e_fail "cannot send command $1"
}

e2e_key "$main" ctrl+p
expect_no_printer_box "Print" print-without-printer.png
command_view 57609
expect_no_printer_box "Print Preview"
command_view 57606
expect_no_printer_box "Printer Setup" printer-setup-without-printer.png
# Still usable: the next command is answered at once, and the window closes
# as usual.
e2e_key "$main" ctrl+p
expect_no_printer_box "Print again"
[ -z "$(ls -A "$spool")" ] || e2e_fail "something was spooled: $(ls "$spool")"
[ -z "$(_e2e_visible_windows 'Print Preview$')" ] || e2e_fail "a preview opened without a printer"
e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'Are you sure you want to exit Lumaro?' 15)
e2e_key "$box" y
e2e_wait_exit 20
e2e_assert_eq 0 "$E2E_EXIT_CODE" "exit code"
