#!/usr/bin/env bash
# With ConfirmLumaroClose (L39) off in the stored settings, closing the main
# frame ends the program at once, comparison windows open or not; the option
# is written back as it was read.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup exit_without_confirmation
key='HKCU\Software\Ostrel\Lumaro\1.0'

e2e_reg_add "$key" L39 REG_DWORD 0
e2e_start_lumaro /NoSplash
main=$(e2e_wait_main_frame 30)
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null
e2e_key "$main" alt+F4
e2e_wait_exit 20
e2e_assert_eq 0 "$(e2e_reg_query "$key" L39)" "L39 ConfirmLumaroClose"
