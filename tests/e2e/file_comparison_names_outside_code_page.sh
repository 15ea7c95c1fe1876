#!/usr/bin/env bash
# A file and a folder named outside the system's code page (Cyrillic on a
# Western one): the comparison finds them, the title names them, and the
# panels show the bytes of the files as the system's code page shows them.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup file_comparison_names_outside_code_page

mkdir "$E2E_TMP/кат"
printf 'first line\ncaf\xe9\n' >"$E2E_TMP/кат/жук.txt"
printf 'first line\nsecond\n' >"$E2E_TMP/b.txt"
cd "$E2E_TMP"
E2E_DESKTOP=1024x768
e2e_start_lumaro /NoSplash 'кат\жук.txt' b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - \[?Z:.*жук\.txt and Z:.*b\.txt\]?$')

# The first panel has the focus: its first two lines, copied, are the file's
# bytes, and the characters the system's code page gives them.
e2e_key "$main" ctrl+Home shift+Down shift+End ctrl+c
sleep 1
clipboard=$(e2e_wine "$E2E_READ_CLIPBOARD")
e2e_assert_eq $'text: first line\\r\\ncaf\xe9\nunicode: same' "$clipboard" "copied text"
e2e_screenshot "$E2E_SHOTS/names-outside-code-page.png"
