# Help pop-ups for the end-to-end tests of context help; sourced after
# harness.sh and e2e_setup.

e2e_help_popups="$E2E_SOURCE_DIR/resources/help/popups.txt"

# The first line of a pop-up's text in the help sources, by its name.
popup_text() {
    awk -v topic=".topic $1" '$0 == topic { getline; print; exit }' "$e2e_help_popups"
}

# Waits for Lumaro's pop-up with that text, prints its X window id.
wait_popup() {  # text what
    local start=${1:0:40} id
    id=$(e2e_wait_window "^${start//[.()?*+]/.}" 20) || e2e_fail "no pop-up for $2"
    [ "$(xdotool getwindowname "$id")" = "$1" ] ||
        e2e_fail "$2: the pop-up reads '$(xdotool getwindowname "$id")', not '$1'"
    echo "$id"
}

close_popup() {  # id
    e2e_key "$1" Escape
    e2e_wait_gone "$1" 10
}
