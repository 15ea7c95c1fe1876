#!/usr/bin/env bash
# The file name fields remember the names compared, ten to a field, newest
# first, across a restart: twelve names typed into the first field leave the
# last ten behind, and after a restart the next name goes in front of them.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup file_history_across_restart
key='HKCU\Software\Ostrel\Lumaro\1.0'

cd "$E2E_TMP"
for i in $(seq -w 1 13); do echo "version $i" >"f$i.txt"; done
echo other >b.txt
# A name as the field shows it (list_windows doubles backslashes) and as the
# registry holds it.
windows_path() { local unix="$E2E_TMP/$1"; printf 'Z:%s' "${unix//\//\\}"; }
listed_path() { local windows; windows=$(windows_path "$1"); printf '%s' "${windows//\\/\\\\}"; }
field_text() {  # control id
    e2e_windows lumaro.exe | awk -F'\t' -v id="$1" '$8 == id && $4 == 1 { print $9; exit }'
}
wait_field() {  # control id, expected, what
    local deadline
    deadline=$(e2e_deadline 15)
    while [ "$(field_text "$1")" != "$2" ]; do
        e2e_before "$deadline" || e2e_fail "$3: field $1 shows '$(field_text "$1")', not '$2'"
        sleep "$E2E_POLL"
    done
}
# Types a name into the first field and compares it with the second.
compare_typed() {  # main window, file name
    # From the panel that a comparison focuses: Tab to the second panel,
    # the first line-number field, then the first name field, which selects
    # its text when it gets the focus.
    e2e_key "$1" Tab Tab Tab
    sleep 0.3
    xdotool type --delay 40 "$2"
    xdotool key Return
    wait_field 1108 "$(listed_path "$2")" "first name after typing $2"
    # The history takes the name once the comparison is done: the first
    # panel then stands on the change, and its line field says so.
    wait_field 1110 1 "first line number after comparing $2"
}
exit_lumaro() {  # main window
    e2e_key "$1" alt+F4
    local box
    box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
    e2e_key "$box" y
    e2e_wait_exit 20
}
history() {  # first slot, count: the entries as the registry holds them
    local values
    values=$(e2e_reg_values "$key")
    for i in $(seq "$1" $(($1 + $2 - 1))); do e2e_reg_data "S$i" <<<"$values" || echo; done
}
expected_history() {  # numbers of the files, newest first
    for n in "$@"; do windows_path "f$n.txt"; echo; done
}

e2e_start_lumaro /NoSplash f01.txt b.txt
main=$(e2e_wait_main_frame 30 '^Lumaro - ')
wait_field 1110 1 "first line number after the start"
for i in $(seq -w 2 12); do compare_typed "$main" "f$i.txt"; done
exit_lumaro "$main"

# Entry 0 is the name last compared; entries 1 to 9 the names before it.
e2e_assert_eq "$(expected_history 12 12 11 10 09 08 07 06 05 04)" "$(history 55 10)" "first file history"
e2e_assert_eq "$(windows_path b.txt)" "$(history 65 1)" "second file history, entry 0"

e2e_start_lumaro /NoSplash
main=$(e2e_wait_main_frame 30)
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null
# A new window's name fields show the placeholder, not the history.
wait_field 1108 'You can type a filename here' "first name field of a new window"
e2e_key "$main" ctrl+a
xdotool type --delay 40 f13.txt
e2e_key "$main" Tab
xdotool type --delay 40 b.txt
xdotool key Return
wait_field 1108 "$(listed_path f13.txt)" "first name after the restart"
wait_field 1110 1 "first line number after the restart"
exit_lumaro "$main"
e2e_assert_eq "$(expected_history 13 13 12 11 10 09 08 07 06 05)" "$(history 55 10)" "first file history after the restart"
