#!/usr/bin/env bash
# /RegServer registers and exits at once: the main frame never shows, and
# with /NoSplash no window at all does. (Start-up creates the splash before it
# looks at /RegServer, so without /NoSplash the splash may flash.)
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup regserver_exits_at_once

logo="${E2E_SOURCE_DIR:?E2E_SOURCE_DIR is not set}/resources/pictures/logo.bmp"
[ -f "$logo" ] || e2e_fail "no logo bitmap at $logo"
read -r logo_w logo_h < <(od -An -t d4 -j 18 -N 8 "$logo")
logo_h=${logo_h#-}

# run_regserver MAX_W MAX_H args...: every window shown while it runs must
# fit in MAX_W x MAX_H (0 x 0: none may show).
run_regserver() {
    local max_w=$1 max_h=$2 deadline id WINDOW X Y WIDTH HEIGHT SCREEN
    shift 2
    e2e_start_lumaro "$@"
    deadline=$(e2e_deadline 30)
    while kill -0 "$E2E_PID" 2>/dev/null; do
        for id in $(xdotool search --onlyvisible --class '^lumaro\.exe$' 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
            ((WIDTH <= max_w && HEIGHT <= max_h)) ||
                e2e_fail "lumaro.exe $* showed \"$(xdotool getwindowname "$id")\" (${WIDTH}x$HEIGHT)"
        done
        e2e_before "$deadline" || e2e_fail "lumaro.exe $* still runs after 30 s"
        sleep "$E2E_POLL"
    done
    e2e_wait_exit 1
}

run_regserver 0 0 /RegServer /NoSplash
# The splash: the logo in a thin border, nothing as large as a frame.
run_regserver $((logo_w + 8)) $((logo_h + 8)) /RegServer
