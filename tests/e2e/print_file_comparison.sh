#!/usr/bin/env bash
# A file comparison printed through the print dialog onto a PostScript
# printer that prints into a file: the pages as text (ps2ascii) carry the
# header with both names, "Page 2 of N" and every line of both files in
# order; line numbers when asked; the pieces of a 400-character line
# wrapped by word and by character; and "only pages with changes" leaves
# out exactly the pages without one. The PNG pages stay for the eye.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup print_file_comparison
source "$(dirname "$0")/../../tools/e2e/print_tests.sh"
key='HKCU\Software\Ostrel\Lumaro\1.0'

add_test_printer

# 300 lines; changes near the start and the end only, so that the middle
# pages show none; line 150 is 400 characters of words.
cd "$E2E_TMP"
long=$(for i in $(seq 1 50); do printf 'word%03d ' "$i"; done)
for side in a b; do
    for i in $(seq 1 300); do
        if [ "$i" = 150 ]; then echo "$long"
        elif [ "$side" = b ] && { [ "$i" = 5 ] || [ "$i" = 290 ]; }; then echo "changed line $i"
        else echo "line $i of the file"; fi
    done >"$side.txt"
done

open_file_comparison 5

# Ctrl+P, clicks on the dialog's controls, then Print (Enter); waits for the
# PostScript.
print_with() {  # control ids to click
    rm -f "$ps"
    e2e_key "$main" ctrl+p
    local dialog id
    dialog=$(e2e_wait_toplevel --title '^Print$' --class '#32770' --timeout 20)
    for id in "$@"; do click_control "$id"; done
    [ -z "${SHOT:-}" ] || e2e_screenshot "$E2E_SHOTS/$SHOT"
    e2e_key "$dialog" Return
    wait_for_printout
}
pages_text() { ps2ascii "$ps" 2>/dev/null; }
page_total() { grep -c '^%%Page:' "$ps"; }
# The lines of one column, in printed order: "N text" with numbers on.
in_order() {  # text, pattern list...
    local text=$1 previous=0 line
    shift
    for pattern in "$@"; do
        line=$(grep -n -m1 -- "$pattern" <<<"$text" | cut -d: -f1 || true)
        [ -n "$line" ] || e2e_fail "'$pattern' is not printed"
        [ "$line" -gt "$previous" ] || e2e_fail "'$pattern' is printed out of order"
        previous=$line
    done
}

# As the options stand at first: line numbers, long lines wrapped by character.
SHOT=print-dialog.png print_with
text=$(pages_text)
pages=$(page_total)
[ "$pages" -ge 4 ] || e2e_fail "expected at least 4 pages, got $pages"
grep -q 'Lumaro file comparison between:' <<<"$text" || e2e_fail "no header"
grep -q 'a\.txt and .*b\.txt' <<<"$text" || e2e_fail "header without both names"
grep -q "Page 2 of $pages" <<<"$text" || e2e_fail "no 'Page 2 of $pages' footer"
# Every line of both files, numbered, in order: each printed row holds a
# numbered line of each column ("N line N of the file", "N changed line N",
# or the long line's first piece, which starts with word001).
numbers() {  # column: 1 first, 2 second
    awk -v column="$1" '{
            n = 0
            line = $0
            while (match(line, /[0-9]+ +(line [0-9]+ of the file|changed line [0-9]+|word001)/)) {
                n++
                if (n == column) { split(substr(line, RSTART, RLENGTH), f, " "); print f[1] }
                line = substr(line, RSTART + RLENGTH)
            }
        }' <<<"$text"
}
e2e_assert_eq "$(seq 1 300)" "$(numbers 1)" "first file's lines in the printout"
e2e_assert_eq "$(seq 1 300)" "$(numbers 2)" "second file's lines in the printout"
in_order "$text" 'changed line 5' 'changed line 290'
# The 400-character line in pieces cut anywhere: some piece starts inside a
# word.
cut_words=$(awk '{ print $1 }' <<<"$text" | grep -Ev '^([0-9]+|line|changed|word[0-9]{3}|Lumaro|Page|Z:.*)$' || true)
[ -n "$cut_words" ] || e2e_fail "the long line is not cut by character"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r60 -sOutputFile="$E2E_SHOTS/print_file_comparison-page%d.png" "$ps"
all_pages=$pages

# Line numbers off, wrapped by word, only the pages with changes: the
# first page (line 5) and the last (line 290).
print_with 1054 1092 1106
text=$(pages_text)
e2e_assert_eq 2 "$(page_total)" "pages with changes"
grep -q 'Page 1 of 2' <<<"$text" || e2e_fail "no 'Page 1 of 2'"
grep -q 'Page 2 of 2' <<<"$text" || e2e_fail "no 'Page 2 of 2'"
grep -q 'changed line 290' <<<"$text" || e2e_fail "the last change is not printed"
! grep -q 'line 150 of the file\|word001' <<<"$text" || e2e_fail "a page without changes was printed"
! grep -Eq '^ *[0-9]+ +line [0-9]+ of the file' <<<"$text" || e2e_fail "line numbers printed while off"
[ "$all_pages" -gt 2 ] || e2e_fail "every page had changes"

# The long line by word: every piece starts with a whole word.
print_with 1106
text=$(pages_text)
pieces=$(grep -E 'word0[0-9][0-9]' <<<"$text" | sed -E 's/^ +//')
[ -n "$pieces" ] || e2e_fail "the long line is missing"
bad=$(grep -Ev '^word[0-9]{3}( |$)' <<<"$pieces" | head -1 || true)
[ -z "$bad" ] || e2e_fail "a word-wrapped piece does not start with a word: '$bad'"
grep -q 'word050' <<<"$pieces" || e2e_fail "the end of the long line is missing"

# Print preview from the dialog's Preview button: the same pages, one and
# two at a time; its Print button brings back the print dialog.
e2e_key "$main" ctrl+p
dialog=$(e2e_wait_toplevel --title '^Print$' --class '#32770' --timeout 20)
click_control 1089
preview=$(e2e_wait_window 'Print Preview$' 30)
sleep 1
e2e_screenshot "$E2E_SHOTS/print-preview-page1.png"
e2e_key "$preview" Next
sleep 1
e2e_screenshot "$E2E_SHOTS/print-preview-page2.png"
e2e_key "$preview" alt+t
sleep 1
e2e_screenshot "$E2E_SHOTS/print-preview-two-pages.png"
e2e_key "$preview" alt+p
e2e_wait_gone "$preview" 10
dialog=$(e2e_wait_toplevel --title '^Print$' --class '#32770' --timeout 20)
e2e_key "$dialog" Escape
