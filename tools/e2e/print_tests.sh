# Printing for the end-to-end tests of printing: the test printer, a file
# comparison to print, and the print dialog's controls. Sourced after
# harness.sh and e2e_setup.

# What the test printer prints into, and where the spooler keeps its jobs.
ps="$WINEPREFIX/drive_c/print/out.ps"
spool="$WINEPREFIX/drive_c/windows/system32/spool/printers"

# Gives the prefix the PostScript printer that prints into $ps.
add_test_printer() {
    mkdir -p "$WINEPREFIX/drive_c/print"
    e2e_wine "$E2E_ADD_PRINTER" 'C:\print\out.ps' >/dev/null || e2e_fail "could not add the test printer"
}

# Starts Lumaro on a.txt and b.txt of the current folder and waits until the
# comparison is done: its first panel stands on the first change. Sets
# `main` to the main frame's window.
open_file_comparison() {  # line number of the first change
    local deadline
    e2e_start_lumaro /NoSplash a.txt b.txt
    main=$(e2e_wait_main_frame 30 '^Lumaro - ')
    deadline=$(e2e_deadline 30)
    until [ "$(e2e_windows lumaro.exe | awk -F'\t' '$8 == 1110 && $4 == 1 { print $9; exit }')" = "$1" ]; do
        e2e_before "$deadline" || e2e_fail "the comparison did not finish"
        sleep "$E2E_POLL"
    done
}

# Waits until a whole job has been printed into $ps.
wait_for_printout() {  # what the job was, for the failure
    local deadline
    deadline=$(e2e_deadline 60)
    until [ -s "$ps" ] && grep -q '%%EOF' "$ps"; do
        e2e_before "$deadline" || e2e_fail "nothing printed into $ps${1:+ $1}"
        sleep "$E2E_POLL"
    done
}

# Clicks a control of the print dialog (or of any dialog Lumaro shows).
click_control() {  # control id
    local geometry x y w h
    geometry=$(e2e_windows lumaro.exe | awk -F'\t' -v id="$1" '$8 == id && $4 == 1 { print $6; exit }')
    [ -n "$geometry" ] || e2e_fail "no control $1 in the print dialog"
    IFS=, read -r x y w h <<<"$geometry"
    xdotool mousemove $((x + 8)) $((y + h / 2)) click 1
    sleep 0.3
}
