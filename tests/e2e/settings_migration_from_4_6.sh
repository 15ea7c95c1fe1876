#!/usr/bin/env bash
# Preferences of version 4.6 win over older ones and are taken over silently.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup settings_migration_from_4_6
key='HKCU\Software\Ostrel\Lumaro\1.0'

e2e_reg_add 'HKCU\Software\Ostrel\Lumaro\4.0' S0 REG_SZ '-13,0,0,0,400,0,0,0,0,3,2,1,49,Courier New'
e2e_reg_add 'HKCU\Software\Ostrel\Lumaro\4.5' S0 REG_SZ '-14,0,0,0,400,0,0,0,0,3,2,1,49,Courier New'
e2e_reg_add 'HKCU\Software\Ostrel\Lumaro\4.6' S0 REG_SZ '-15,0,0,0,400,0,0,0,0,3,2,1,49,Courier New'
e2e_reg_add 'HKCU\Software\Ostrel\Lumaro\4.6' L45 REG_DWORD 150

e2e_start_lumaro /NoSplash
main=$(e2e_wait_main_frame 30)
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null
e2e_expect_no_box 3
e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
e2e_key "$box" y
e2e_wait_exit 20

values=$(e2e_reg_values "$key")
e2e_assert_eq '-15,0,0,0,400,0,0,0,0,3,2,1,49,Courier New' "$(e2e_reg_data S0 <<<"$values")" "S0 from 4.6"
e2e_assert_eq 150 "$(e2e_reg_data L45 <<<"$values")" "L45 from 4.6"
e2e_assert_eq 462 "$(e2e_reg_data L60 <<<"$values")" "L60 PreferencesMigrated"
