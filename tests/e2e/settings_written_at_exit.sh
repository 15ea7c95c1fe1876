#!/usr/bin/env bash
# A first run on a fresh prefix writes all 152 option values, with their
# defaults, when it exits normally.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup settings_written_at_exit
key='HKCU\Software\Ostrel\Lumaro\1.0'

e2e_start_lumaro /NoSplash
main=$(e2e_wait_main_frame 30)
# The initial empty file comparison window (on by default).
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null
[ "$(e2e_reg_count "$key")" = 0 ] || e2e_fail "settings were written before the exit"

e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
e2e_key "$box" y
e2e_wait_exit 20

values=$(e2e_reg_values "$key")
expected_names=$( { for i in $(seq 0 75); do echo "S$i REG_SZ"; done
                    for i in $(seq 0 67); do echo "L$i REG_DWORD"; done
                    for i in $(seq 0 7); do echo "D$i REG_BINARY"; done; } | sort)
actual_names=$(awk -F'\t' '{ print $1 " " $2 }' <<<"$values" | sort)
[ "$actual_names" = "$expected_names" ] || e2e_fail "values under $key differ from S0-S75, L0-L67, D0-D7:
$(diff <(echo "$expected_names") <(echo "$actual_names") | head -40)"
e2e_assert_eq 152 "$(wc -l <<<"$values")" "number of values"

while read -r name expected; do
    e2e_assert_eq "$expected" "$(e2e_reg_data "$name" <<<"$values")" "$name"
done <<'TABLE'
S0 -11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New
S1 -11,0,0,0,400,255,0,0,0,3,2,1,49,Courier New
S4 -11,0,0,0,400,0,0,0,0,1,2,1,34,MS Sans Serif
S35 First folder
S45 Second folder
S55 You can type a filename here
S65 You can type a filename here
S75 *\;*.cpp;*.h;*.java
L0 0
L1 255
L4 8421504
L12 8
L15 1
L18 12632256
L24 48
L32 0
L38 1
L39 1
L44 100
L60 462
L62 3
D0 000000000000E03F
D7 000000000000E03F
TABLE
# Empty slots are written too.
e2e_assert_eq "" "$(e2e_reg_data S9 <<<"$values")" "S9"

# The control-bar layout goes to a sub-key of the same key.
e2e_wine reg query "$key\\BarState" >/dev/null ||
    e2e_fail "no control-bar layout under $key\\BarState"
