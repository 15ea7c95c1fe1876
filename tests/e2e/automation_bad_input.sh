#!/usr/bin/env bash
# Bad input never brings the server down: thousands of calls with wrong
# numbers, huge and negative indexes, Null, Empty, strings for numbers, a
# missing file, a folder for a file and a 10,000-character path, some while
# a folder comparison runs; the program still answers at the end and its
# memory has not grown with the calls.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
E2E_WATCHDOG=${E2E_WATCHDOG:-280}  # three thousand calls across processes
e2e_setup automation_bad_input
scripts=$(realpath "$(dirname "$0")/automation")
cd "$E2E_TMP"
printf 'one\ntwo\n' >file.txt
mkdir -p folder tree
for i in $(seq 1 40); do
    mkdir -p "tree/d$i"
    for j in $(seq 1 50); do echo "$i $j" >"tree/d$i/f$j.txt"; done
done

e2e_start_lumaro /RegServer /NoSplash
e2e_wait_exit 30

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

e2e_cscript_start "$scripts/bad_input.vbs" "$(winepath_of file.txt)" "$(winepath_of folder)" "$(winepath_of tree)" \
    "$(winepath_of look-)"
script_pid=$E2E_SCRIPT_PID
out=$E2E_SCRIPT_OUT
e2e_wait_line '^warm' "$out" 120
server=$(e2e_lumaro_pids | head -1)
[ -n "$server" ] || e2e_fail "no lumaro.exe serves the script"
warm=$(rss_kib "$server")
touch look-warm
e2e_wait_line '^done' "$out" 240
done_rss=$(rss_kib "$server")
touch look-done
e2e_wait_exit 30 "$script_pid"
tr -d '\r' <"$out" >read.txt
e2e_log "server memory: $warm KiB after 10 rounds, $done_rss KiB after 100"
e2e_assert_eq "rounds 100 answered 1 err 0" "$(grep '^rounds' read.txt)" "the server's answers after the loop"
((done_rss - warm < 20480)) || e2e_fail "the server grew by $((done_rss - warm)) KiB over 90 rounds"
e2e_wait_no_lumaro 30
