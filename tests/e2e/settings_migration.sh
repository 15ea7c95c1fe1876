#!/usr/bin/env bash
# Preferences of version 4.0 are taken over once, with the note about folder
# patterns; the next start neither migrates again nor shows the note.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup settings_migration
old='HKCU\Software\Ostrel\Lumaro\4.0'
key='HKCU\Software\Ostrel\Lumaro\1.0'
old_font='-13,0,0,0,700,0,0,0,0,3,2,1,49,Courier New'

e2e_reg_add "$old" S0 REG_SZ "$old_font"
e2e_reg_add "$old" L19 REG_DWORD 0
e2e_reg_add "$old" L12 REG_DWORD 4

# Closes the main frame, confirming the exit asked with the initial window.
close_lumaro() {
    local main=$1 box
    e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null
    e2e_key "$main" alt+F4
    box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
    e2e_key "$box" y
    e2e_wait_exit 20
}

e2e_start_lumaro /NoSplash
note=$(e2e_wait_box '^Lumaro$' "Important Note:\\n\\nLumaro 4.6a (and later) handle folder patterns specified in\\nthe Folder Comparison Options page slightly differently to\\nprevious versions (4.6 and earlier) of Lumaro.\\n\\nFolder patterns must now be terminated with a '\\\\' character\\nin order to match folders. A pattern that does not end with a\\n'\\\\' character will only match files.\\n\\nPlease select Help for more information about this change." 30)
# An information box with a Help button.
e2e_wait_toplevel --title '^Lumaro$' --class '#32770' --child-class Button --child-text Help \
    --timeout 5 >/dev/null
e2e_key "$note" Return
e2e_wait_gone "$note" 10
main=$(e2e_wait_main_frame 30)
close_lumaro "$main"

values=$(e2e_reg_values "$key")
e2e_assert_eq "$old_font" "$(e2e_reg_data S0 <<<"$values")" "S0 taken from 4.0"
e2e_assert_eq 0 "$(e2e_reg_data L19 <<<"$values")" "L19 taken from 4.0"
e2e_assert_eq 4 "$(e2e_reg_data L12 <<<"$values")" "L12 taken from 4.0"
e2e_assert_eq 8421504 "$(e2e_reg_data L4 <<<"$values")" "L4 (not in 4.0) keeps its default"
e2e_assert_eq 462 "$(e2e_reg_data L60 <<<"$values")" "L60 PreferencesMigrated"

# Second start: the 4.0 key is still there, but migration has been done.
e2e_reg_add "$old" L12 REG_DWORD 2
e2e_start_lumaro /NoSplash
main=$(e2e_wait_main_frame 30)
# The initial window opens after the migration step: no note by then, and
# none shortly after.
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null
e2e_expect_no_box 3
close_lumaro "$main"
e2e_assert_eq 4 "$(e2e_reg_query "$key" L12)" "L12 not migrated again"
