#!/usr/bin/env bash
# Shift+F1, the context-help mode, under Wine: the pointer becomes the help
# cursor; Esc leaves the mode with the arrow back and nothing done; a click
# on a toolbar button, a menu item chosen from the menu bar, and F1 over a
# toolbar button show that command's pop-up without running the command; a
# click on a file panel opens the file comparison window's topic in the help
# window; in a folder comparison window a click on a field or the list shows
# the control's pop-up; another program taking the activation ends the mode.
# Screenshots (with the cursor's own picture) go to
# e2e-shots/context_help_mode-*.png.
set -euo pipefail
source "$(dirname "$0")/../../tools/e2e/harness.sh"
e2e_setup context_help_mode
[ -n "${E2E_WINDOW_MESSAGE:-}" ] || e2e_fail "E2E_WINDOW_MESSAGE is not set"
cursor_image="$E2E_SOURCE_DIR/tools/e2e/cursor_image.py"
shot() { e2e_screenshot "$E2E_SHOTS/context_help_mode-$1.png"; }
cursor_shot() { python3 "$cursor_image" "$E2E_SHOTS/context_help_mode-cursor-$1.png"; }

source "$(dirname "$0")/../../tools/e2e/help_popups.sh"
# The screen rectangle "x,y,w,h" of lumaro's first visible window of a class.
rect_of() {
    e2e_windows lumaro.exe | awk -F'\t' -v c="$1" '$4 == 1 && $5 == c { print $6; exit }'
}
comparison_windows() { e2e_windows lumaro.exe | awk -F'\t' '$4 == 1 && $5 == "Lumaro::FrameClass"' | wc -l; }

help_windows() { e2e_window_names | grep -c '^Lumaro Help$' || true; }
# Shift+F1 in the main frame with the pointer at x y; checks the help cursor.
enter_mode() {  # x y
    xdotool mousemove "$1" "$2"
    e2e_key "$main" shift+F1
    sleep 0.3
    xdotool mousemove_relative 1 1
    sleep 0.3
    read -r shape _ < <(python3 "$cursor_image")
    [ "$shape" = "$help_shape" ] || e2e_fail "Shift+F1 shows the cursor $shape, not the help cursor $help_shape"
}
# A pop-up told of the command, and the command did not run.
expect_command_popup() {  # command what
    local popup
    popup=$(wait_popup "$(popup_text IDH_COMMAND_$1)" "$2")
    echo "$popup"
}
expect_nothing_run() {  # what
    e2e_assert_eq 1 "$(comparison_windows)" "comparison windows after $1"
    e2e_assert_eq 0 "$(help_windows)" "help windows after $1"
}

cd "$E2E_TMP"
printf 'one\ntwo\nthree\n' >a.txt
printf 'one\n2\nthree\n' >b.txt

e2e_start_lumaro /NoSplash a.txt b.txt
main=$(e2e_wait_main_frame 30)
e2e_wait_class 'Lumaro::FrameClass' 1 30 >/dev/null
IFS=, read -r px py pw ph <<<"$(rect_of Lumaro::PanelClass)"
IFS=, read -r tx ty _ _ <<<"$(rect_of ToolbarWindow32)"
panel_x=$((px + pw / 2)) panel_y=$((py + ph / 2))
# The first two buttons, Compare Files and Compare Folders, after the gripper.
files_x=$((tx + 20)) folders_x=$((tx + 43)) button_y=$((ty + 12))

# The panel's cursor, then the help cursor of Shift+F1 (as Wine draws it).
xdotool mousemove "$panel_x" "$panel_y"
sleep 0.5
read -r beam _ < <(cursor_shot panel)
xdotool mousemove "$panel_x" "$panel_y"
e2e_key "$main" shift+F1
sleep 0.3
xdotool mousemove_relative 2 2
sleep 0.3
read -r help_shape _ < <(cursor_shot help)
shot mode
[ "$help_shape" != "$beam" ] || e2e_fail "the cursor did not change in the mode ($beam)"

# Esc leaves the mode: the panel's cursor is back and nothing ran (the F1 of
# Shift+F1 opened no help either).
e2e_key "$main" Escape
sleep 0.3
xdotool mousemove_relative -- -2 -2
sleep 0.3
read -r shape _ < <(cursor_shot after-escape)
e2e_assert_eq "$beam" "$shape" "the panel's cursor after Esc"
expect_nothing_run "Esc"

# A click on the Compare Files button: its pop-up, no new window.
enter_mode "$panel_x" "$panel_y"
xdotool mousemove "$files_x" "$button_y" click 1
popup=$(expect_command_popup 33002 "a click on the Compare Files button")
shot toolbar-button
close_popup "$popup"
expect_nothing_run "the click on Compare Files"

# F1 with the help cursor on the Compare Folders button: its pop-up.
enter_mode "$folders_x" "$button_y"
xdotool key F1
popup=$(expect_command_popup 33001 "F1 over the Compare Folders button")
shot f1-on-button
close_popup "$popup"
expect_nothing_run "F1 over Compare Folders"

# The File menu opened from the menu bar with the help cursor: choosing
# Compare Files shows its pop-up instead of opening a window; from the
# keyboard too.
enter_mode "$panel_x" "$panel_y"
xdotool mousemove $((tx + 12)) $((ty - 9)) click 1
sleep 0.5
shot menu-open
xdotool mousemove $((tx + 40)) $((ty + 10)) click 1
popup=$(expect_command_popup 33002 "Compare Files chosen from the File menu")
shot menu-item
close_popup "$popup"
expect_nothing_run "Compare Files from the menu"
enter_mode "$panel_x" "$panel_y"
xdotool key alt+f Down Return
popup=$(expect_command_popup 33001 "Compare Folders chosen with the keyboard")
close_popup "$popup"
expect_nothing_run "Compare Folders from the keyboard"

# Another program taking the activation ends the mode: back in Lumaro, a
# click on Compare Files opens a window again.
enter_mode "$panel_x" "$panel_y"
e2e_client_start notepad
notepad=$(e2e_wait_window 'Notepad$' 30)
# Out of the way of Lumaro's toolbar.
xdotool windowmove "$notepad" 600 500
timeout 10 xdotool windowfocus --sync "$notepad"
sleep 0.5
xdotool mousemove "$files_x" "$button_y" click 1
e2e_wait_class 'Lumaro::FrameClass' 2 20 >/dev/null
e2e_assert_eq 0 "$(help_windows)" "help windows after the click once Notepad was active"
xdotool windowclose "$notepad" 2>/dev/null || true
e2e_key "$main" ctrl+F4
sleep 0.5
e2e_assert_eq 1 "$(comparison_windows)" "comparison windows after closing the new one"

# A folder comparison window has the mode of its own: a click on its first
# folder field or on its list shows that control's pop-up.
e2e_key "$main" ctrl+d
folder=$(e2e_wait_window 'Folder Comparison$' 30)
sleep 1
for control in 1005 1045; do
    line=$(e2e_windows lumaro.exe | awk -F'\t' -v id="$control" '$4 == 1 && $8 == id { print $6; exit }')
    [ -n "$line" ] || e2e_fail "the folder window has no control $control"
    IFS=, read -r cx cy cw ch <<<"$line"
    e2e_wine "$E2E_WINDOW_MESSAGE" activate Lumaro::FolderFrameClass || e2e_fail "the folder window cannot be activated"
    xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2))
    e2e_key "$folder" shift+F1
    sleep 0.3
    xdotool mousemove_relative 1 1 click 1
    popup=$(wait_popup "$(popup_text IDH_CONTROL_$control)" "a click on the folder window's control $control")
    shot "folder-$control"
    close_popup "$popup"
done
e2e_assert_eq 0 "$(help_windows)" "help windows after the clicks in the folder window"
e2e_wine "$E2E_WINDOW_MESSAGE" activate MDIClient || e2e_fail "the main frame cannot be activated"

# A click on a file panel opens the file comparison window's topic.
enter_mode "$panel_x" "$panel_y"
xdotool click 1
e2e_wait_window '^Lumaro Help$' 30 >/dev/null
sleep 1
shot panel-topic
e2e_assert_eq 1 "$(comparison_windows)" "comparison windows after the click on the panel"
kill -0 "$E2E_PID" || e2e_fail "Lumaro ended"
e2e_log "the help cursor answered every click and key"
