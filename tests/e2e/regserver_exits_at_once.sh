#!/usr/bin/env bash
# /RegServer registers and exits without ever showing a window.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup regserver_exits_at_once

e2e_start_lumaro /RegServer
deadline=$(e2e_deadline 30)
while kill -0 "$E2E_PID" 2>/dev/null; do
    shown=$(xdotool search --onlyvisible --class '^lumaro\.exe$' 2>/dev/null || true)
    [ -z "$shown" ] || e2e_fail "/RegServer showed a window: $(e2e_window_names | paste -sd'|')"
    e2e_before "$deadline" || e2e_fail "/RegServer still runs after 30 s"
    sleep "$E2E_POLL"
done
e2e_wait_exit 1
