#!/usr/bin/env bash
# Without /NoSplash a window titled "Lumaro" with the logo's size shows before
# the main frame and goes away after start-up; -NoSplashDelay keeps it, and
# /nosplash in lower case suppresses it. While it shows, it stays in front of
# a main frame that appears complete.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup splash_window

# The logo bitmap's size (BITMAPINFOHEADER width and height, little-endian).
logo="${E2E_SOURCE_DIR:?E2E_SOURCE_DIR is not set}/resources/pictures/logo.bmp"
[ -f "$logo" ] || e2e_fail "no logo bitmap at $logo"
read -r logo_w logo_h < <(od -An -t d4 -j 18 -N 8 "$logo")
logo_h=${logo_h#-}   # top-down bitmaps have a negative height
splash_size="$logo_w,$logo_h"
e2e_log "logo bitmap ${logo_w}x$logo_h"

# Watch every top-level window that X maps, however briefly.
watch_maps() {  # log file
    stdbuf -oL xev -root -event substructure >"$1" 2>&1 &
    _e2e_pids+=($!)
    xev_log=$1
}
watch_maps "$E2E_DIR/xev-1.log"

# Started without switches: the splash stays until 2 s have passed.
e2e_start_lumaro
splash=$(e2e_wait_toplevel --title '^Lumaro$' --class '#32770' --timeout 30)
client=$(cut -f7 "$E2E_DIR/last-toplevel")
e2e_assert_eq "$splash_size" "$(cut -d, -f3,4 <<<"$client")" "splash client size (logo ${logo_w}x$logo_h)"
e2e_screenshot "$E2E_SHOTS/splash.png"
splash_x_size=$(awk -F'\t' '{ print $NF }' "$E2E_DIR/last-toplevel")  # X size: the last field
main=$(e2e_wait_main_frame 30)
e2e_wait_gone "$splash" 30
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null

# Which window X mapped first: the splash, before the main frame.
first_mapped() {
    awk '/^MapNotify/ { getline; for (i = 1; i <= NF; i++) if ($i == "window") { w = $(i + 1); sub(/,$/, "", w); print w; exit } }' "$xev_log"
}
e2e_assert_eq "$splash" "$(printf '%d' "$(first_mapped)")" "first window mapped"

e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
e2e_key "$box" y
e2e_wait_exit 20

# -NoSplashDelay: the splash shows only while start-up runs, perhaps too
# briefly to poll for; X still reports its mapping.
watch_maps "$E2E_DIR/xev-2.log"
e2e_start_lumaro -NoSplashDelay
main=$(e2e_wait_main_frame 30)
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null
first=$(printf '%d' "$(first_mapped)")
[ "$first" != "$main" ] || e2e_fail "with -NoSplashDelay the main frame was the first window shown"
e2e_assert_eq "$splash_x_size" "$(awk -v w="$(printf '0x%x' "$first")" '
    $0 ~ "window " w "," && /width/ { for (i = 1; i <= NF; i++) { if ($i == "width") ww = $(i + 1); if ($i == "height") hh = $(i + 1) } }
    END { sub(/,$/, "", ww); sub(/,$/, "", hh); print ww "x" hh }' "$xev_log")" \
    "size of the first window shown with -NoSplashDelay"
e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
e2e_key "$box" y
e2e_wait_exit 20

# Switches are matched without regard to case: /nosplash shows none, so the
# main frame is the first window X maps.
watch_maps "$E2E_DIR/xev-3.log"
e2e_start_lumaro /nosplash
main=$(e2e_wait_main_frame 30)
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null
e2e_assert_eq "$main" "$(printf '%d' "$(first_mapped)")" "first window mapped with /nosplash"
e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
e2e_key "$box" y
e2e_wait_exit 20

# With a comparison on the command line: while the splash still shows, it is
# the front window, and the main frame's client area has no stray scroll bars
# (its window is its client plus the 2-pixel edges).
printf 'one\ntwo\n' >"$E2E_TMP/a.txt"
printf 'one\nTWO\n' >"$E2E_TMP/b.txt"
cd "$E2E_TMP"
e2e_start_lumaro a.txt b.txt
main=$(e2e_wait_main_frame 30)
listing=$(e2e_windows lumaro.exe)
front=$(awk -F'\t' '$1 == 0 && $4 == 1 { print $5 "|" $9; exit }' <<<"$listing")
e2e_assert_eq '#32770|Lumaro' "$front" "front window while the splash shows"
edges=$(awk -F'\t' '$5 == "MDIClient" { split($6, w, ","); split($7, c, ","); print (w[3] - c[3]) "," (w[4] - c[4]); exit }' <<<"$listing")
e2e_assert_eq 4,4 "$edges" "window minus client size of the main frame's client area"
e2e_screenshot "$E2E_SHOTS/splash-over-main-frame.png"
e2e_key "$main" alt+F4
box=$(e2e_wait_box '^Lumaro$' 'You still have some file comparison or editing windows open.' 15)
e2e_key "$box" y
e2e_wait_exit 20
