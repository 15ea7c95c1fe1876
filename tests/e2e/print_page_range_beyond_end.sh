#!/usr/bin/env bash
# A page range the printout cannot fill: "from" beyond the last page, or a
# "to" page before the "from" page, starts no print job (the printer's file
# stays as it was) and says why, with the numbers; a range that only partly
# lies beyond the end prints the pages that exist.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup print_page_range_beyond_end
source "$(dirname "$0")/../../tools/e2e/print_tests.sh"

add_test_printer

cd "$E2E_TMP"
for i in $(seq 1 200); do echo "line $i of the file"; done >a.txt
sed 's/^line 5 of the file$/changed line 5/' a.txt >b.txt
open_file_comparison 5

# Ctrl+P, the page range typed into the dialog, then Print (Enter).
print_pages() {  # from to
    e2e_key "$main" ctrl+p
    local dialog
    dialog=$(e2e_wait_toplevel --title '^Print$' --class '#32770' --timeout 20)
    # A click puts the caret in a field; End, Shift+Home select its text.
    click_control 1056
    e2e_key "$dialog" End shift+Home
    xdotool type --delay 30 -- "$1"
    click_control 1057
    e2e_key "$dialog" End shift+Home
    xdotool type --delay 30 -- "$2"
    e2e_key "$dialog" Return
    e2e_wait_gone "$dialog" 10
}
page_total() { grep -c '^%%Page:' "$ps"; }

# All pages first, to learn how many there are.
print_pages 1 End
wait_for_printout
pages=$(page_total)
[ "$pages" -ge 3 ] || e2e_fail "expected at least 3 pages, got $pages"
before=$(md5sum <"$ps")
spooled=$(ls -A "$spool")
touch -d '2001-01-01' "$ps"

# Nothing to print: a message with the numbers, and no job.
expect_nothing_printed() {  # from to message screenshot
    print_pages "$1" "$2"
    local box
    box=$(e2e_wait_box '^Lumaro$' "$3" 20)
    [ -z "${4:-}" ] || e2e_screenshot "$E2E_SHOTS/$4"
    e2e_key "$box" Return
    e2e_wait_gone "$box" 10
    e2e_assert_eq "$before" "$(md5sum <"$ps")" "the printer's file after printing pages $1 to $2"
    [ "$(stat -c %Y "$ps")" = "$(date -d 2001-01-01 +%s)" ] || e2e_fail "the printer's file was rewritten for pages $1 to $2"
    e2e_assert_eq "$spooled" "$(ls -A "$spool")" "spooled jobs after printing pages $1 to $2"
}
beyond=$((pages + 6))
expect_nothing_printed "$beyond" End \
    "This printout has $pages pages; there is nothing to print from page $beyond." print-from-beyond-the-end.png
expect_nothing_printed 3 2 \
    "There is nothing to print from page 3 to page 2: the last page asked for comes before the first." \
    print-to-before-from.png

# Partly beyond the end: the last two pages.
rm -f "$ps"
print_pages $((pages - 1)) $((pages + 5))
wait_for_printout
e2e_assert_eq 2 "$(page_total)" "pages printed from $((pages - 1)) to $((pages + 5))"
grep -q "Page $pages of $pages" <<<"$(ps2ascii "$ps" 2>/dev/null)" || e2e_fail "the last page is not printed"
