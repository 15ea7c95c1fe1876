# End-to-end test harness: runs the real lumaro.exe under wine64 in a private
# prefix on a private Xvfb display, drives it with xdotool and reads back what
# it shows and writes. Sourced by tests/e2e/*.sh.
#
# Environment (set by CTest, see tests/e2e/CMakeLists.txt):
#   LUMARO_EXE         the lumaro.exe under test (required)
#   E2E_WORK_DIR       where prefixes, logs and screenshots go (default: the
#                      build tree above LUMARO_EXE)
#   E2E_LIST_WINDOWS   list_windows.exe (optional; e2e_windows needs it)
#   E2E_WINE_LOADER, E2E_WINE_ARCH   the build's Wine loader and prefix
#                      architecture (default: wine64, win64)
#   E2E_KEEP=1         keep the per-test prefix even when the test passed
#
# Every wait polls a condition and has a time-out; e2e_teardown (run on EXIT)
# ends everything the test started, by process id. A failing test leaves
# e2e-shots/failed-NAME.png and its logs in e2e-run/NAME/ (E2E_WORK_DIR).
#
# Run: ctest --test-dir build/<dir> -R e2e_ --output-on-failure (any -j: each
# test has its own display, prefix and wineserver). By hand:
#   LUMARO_EXE=build/<dir>/shell/lumaro.exe E2E_SOURCE_DIR=$PWD \
#   E2E_LIST_WINDOWS=build/<dir>/tests/e2e/e2e_list_windows.exe bash tests/e2e/NAME.sh

# 32-bit Wine does not run on every kernel: wine64 unless told otherwise.
E2E_LOADER=${E2E_WINE_LOADER:-/usr/lib/wine/wine64}
E2E_WINESERVER=/usr/lib/wine/wineserver64
E2E_POLL=0.1

# Messages carry the seconds since e2e_setup.
e2e_log() { echo "e2e [$(e2e_elapsed_since "${E2E_START_TIME:-$(e2e_now)}")]: $*" >&2; }

e2e_fail() {
    echo "E2E FAILURE: $*" >&2
    exit 1
}

# Seconds since the epoch with milliseconds, for timings and deadlines.
e2e_now() { date +%s.%N | cut -c1-14; }

e2e_elapsed_since() {  # start-time
    awk -v a="$1" -v b="$(e2e_now)" 'BEGIN { printf "%.2f", b - a }'
}

# Succeeds while the deadline (an e2e_now value) lies in the future.
e2e_before() {
    awk -v d="$1" -v n="$(e2e_now)" 'BEGIN { exit !(n < d) }'
}

e2e_deadline() {  # seconds from now
    awk -v s="$1" -v n="$(e2e_now)" 'BEGIN { printf "%.3f", n + s }'
}

# ---------------------------------------------------------------------------
# Set-up and tear-down

_e2e_pids=()          # processes this test started, ended by e2e_teardown
_e2e_xvfb_pid=
_e2e_server_pid=
_e2e_watchdog_pid=
E2E_PID=              # the lumaro.exe started last

_e2e_create_template() {
    local template=$1
    (
        flock -w 300 9 || e2e_fail "could not lock $template.lock"
        [ -f "$template/.e2e-complete" ] && exit 0
        e2e_log "creating the template prefix $template (once)"
        rm -rf "$template"
        mkdir -p "$template"
        WINEPREFIX=$template timeout 180 "$E2E_LOADER" wineboot -i >/dev/null 2>&1 ||
            e2e_fail "wineboot -i failed for $template"
        WINEPREFIX=$template timeout 60 "$E2E_WINESERVER" -w ||
            e2e_fail "the template's wineserver did not end"
        "$(dirname "${BASH_SOURCE[0]}")/../add-wine-fonts.sh" "$template" ||
            e2e_fail "could not add Wine's fonts to $template"
        touch "$template/.e2e-complete"
    ) 9>"$template.lock" || exit 1
}

# Copies the template. The 600 MB of system DLLs are hard-linked (nothing
# writes them); everything else, the registry above all, is a real copy.
_e2e_copy_prefix() {
    local template=$1 prefix=$2
    rm -rf "$prefix"
    mkdir -p "$prefix"
    _e2e_copy_tree "$template" "$prefix" drive_c/windows/system32
}

_e2e_copy_tree() {  # from to linked-subpath
    local from=$1 to=$2 linked=$3 entry name
    for entry in "$from"/* "$from"/.[!.]*; do
        [ -e "$entry" ] || [ -L "$entry" ] || continue
        name=$(basename "$entry")
        if [ "$name" = "$linked" ]; then
            cp -al "$entry" "$to/" || return 1
        elif [ "$name" = "${linked%%/*}" ] && [ -d "$entry" ] && [ ! -L "$entry" ]; then
            mkdir -p "$to/$name" &&
                _e2e_copy_tree "$entry" "$to/$name" "${linked#*/}" || return 1
        else
            cp -a "$entry" "$to/" || return 1
        fi
    done
}

_e2e_start_xvfb() {
    local displayfile="$E2E_DIR/xvfb.display"
    : >"$displayfile"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$displayfile" >"$E2E_DIR/xvfb.log" 2>&1 &
    _e2e_xvfb_pid=$!
    local deadline
    deadline=$(e2e_deadline 20)
    while ! grep -q '[0-9]' "$displayfile"; do
        kill -0 "$_e2e_xvfb_pid" 2>/dev/null || e2e_fail "Xvfb ended at once: $(cat "$E2E_DIR/xvfb.log")"
        e2e_before "$deadline" || e2e_fail "Xvfb did not report its display within 20 s"
        sleep "$E2E_POLL"
    done
    export DISPLAY=":$(tr -dc 0-9 <"$displayfile")"
}

# e2e_setup NAME: private prefix, display and wineserver for test NAME.
e2e_setup() {
    E2E_NAME=${1:?e2e_setup needs a test name}
    [ -n "${LUMARO_EXE:-}" ] || e2e_fail "LUMARO_EXE is not set"
    [ -f "$LUMARO_EXE" ] || e2e_fail "no lumaro.exe at $LUMARO_EXE"
    LUMARO_EXE=$(realpath "$LUMARO_EXE")
    E2E_WORK_DIR=$(realpath -m "${E2E_WORK_DIR:-$(dirname "$LUMARO_EXE")/..}")
    E2E_DIR="$E2E_WORK_DIR/e2e-run/$E2E_NAME"
    E2E_SHOTS="$E2E_WORK_DIR/e2e-shots"
    E2E_TMP="$E2E_DIR/files"       # the test's own input files
    E2E_START_TIME=$(e2e_now)
    trap e2e_teardown EXIT
    trap 'echo "E2E FAILURE: stopped by a signal (the watchdog: over ${E2E_WATCHDOG:-170} s?)" >&2; exit 130' INT TERM

    rm -rf "$E2E_DIR"
    rm -f "$E2E_SHOTS/failed-$E2E_NAME.png"
    mkdir -p "$E2E_DIR" "$E2E_SHOTS" "$E2E_TMP"

    export WINEPREFIX="$E2E_DIR/prefix" WINEARCH=${E2E_WINE_ARCH:-win64} WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=" WINESERVER="$E2E_WINESERVER"
    _e2e_create_template "$E2E_WORK_DIR/e2e-prefix-template-$WINEARCH"
    _e2e_copy_prefix "$E2E_WORK_DIR/e2e-prefix-template-$WINEARCH" "$WINEPREFIX" ||
        e2e_fail "could not copy the template prefix"

    # CTest kills a test that overruns (TIMEOUT 180) without a chance to
    # clean up: end ourselves a little earlier, through the EXIT trap.
    local shell_pid=$$
    # (Its output is not CTest's pipe, which would wait for it.)
    ( sleep "${E2E_WATCHDOG:-170}" && kill -TERM "$shell_pid" ) >/dev/null 2>&1 &
    _e2e_watchdog_pid=$!

    _e2e_start_xvfb
    # Foreground server, started by us so that its pid is ours to end.
    "$E2E_WINESERVER" -f -p >"$E2E_DIR/wineserver.log" 2>&1 &
    _e2e_server_pid=$!
    e2e_log "$E2E_NAME: prefix $WINEPREFIX, display $DISPLAY"
}

_e2e_end_pid() {  # pid: TERM, then KILL after 5 s
    local pid=$1 deadline
    kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    deadline=$(e2e_deadline 5)
    while kill -0 "$pid" 2>/dev/null && e2e_before "$deadline"; do sleep "$E2E_POLL"; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

e2e_teardown() {
    local status=$?
    trap - EXIT
    set +e
    if [ $status -ne 0 ] && [ -n "${DISPLAY:-}" ] && [ -n "$_e2e_xvfb_pid" ]; then
        e2e_screenshot "$E2E_SHOTS/failed-$E2E_NAME.png" 2>/dev/null &&
            e2e_log "screen at failure: $E2E_SHOTS/failed-$E2E_NAME.png"
        local log
        for log in "$E2E_DIR"/lumaro-*.out "$E2E_DIR"/lumaro-*.err; do
            [ -s "$log" ] && { echo "--- $log"; tail -20 "$log"; } >&2
        done
    fi
    local pid
    for pid in "${_e2e_pids[@]}"; do _e2e_end_pid "$pid"; done
    if [ -n "$_e2e_server_pid" ]; then
        timeout 10 "$E2E_WINESERVER" -k >/dev/null 2>&1
        _e2e_end_pid "$_e2e_server_pid"
    fi
    [ -n "$_e2e_xvfb_pid" ] && _e2e_end_pid "$_e2e_xvfb_pid"
    [ -n "$_e2e_watchdog_pid" ] && pkill -P "$_e2e_watchdog_pid" 2>/dev/null
    [ -n "$_e2e_watchdog_pid" ] && _e2e_end_pid "$_e2e_watchdog_pid"
    if [ $status -eq 0 ] && [ "${E2E_KEEP:-0}" != 1 ]; then
        rm -rf "$WINEPREFIX"
    fi
    e2e_log "$E2E_NAME: $([ $status -eq 0 ] && echo passed || echo FAILED) in $(e2e_elapsed_since "$E2E_START_TIME") s"
    exit $status
}

# ---------------------------------------------------------------------------
# Processes

# Fails at once when the lumaro.exe started last has ended: nothing it
# should show can come any more.
_e2e_check_alive() {  # what is being waited for
    [ -z "$E2E_PID" ] || kill -0 "$E2E_PID" 2>/dev/null && return 0
    # Inside $(...) the process is no child of ours and wait says 127.
    local code=0
    wait "$E2E_PID" 2>/dev/null || code=$?
    E2E_PID=
    e2e_fail "lumaro.exe ended$([ $code = 127 ] || echo " (exit code $code)") while waiting for $1"
}

# e2e_start_lumaro args...: starts lumaro.exe in the background in the
# current directory; E2E_PID is its pid, E2E_OUT/E2E_ERR its output files.
# With E2E_DESKTOP=WIDTHxHEIGHT it runs inside a Wine virtual desktop
# (explorer /desktop), where Wine draws the frames and title bars: nicer
# screenshots. X then sees only the desktop window, so windows must be found
# with e2e_wait_toplevel and friends (which answer the desktop's X window)
# rather than e2e_wait_window; keys go to Wine's active window.
e2e_start_lumaro() {
    local n=${#_e2e_pids[@]}
    E2E_OUT="$E2E_DIR/lumaro-$n.out"
    E2E_ERR="$E2E_DIR/lumaro-$n.err"
    if [ -n "${E2E_DESKTOP:-}" ]; then
        export E2E_WINE_DESKTOP=lumaro-e2e   # list_windows.exe looks there
        "$E2E_LOADER" explorer "/desktop=$E2E_WINE_DESKTOP,$E2E_DESKTOP" "$LUMARO_EXE" "$@" \
            >"$E2E_OUT" 2>"$E2E_ERR" </dev/null &
    else
        "$E2E_LOADER" "$LUMARO_EXE" "$@" >"$E2E_OUT" 2>"$E2E_ERR" </dev/null &
    fi
    E2E_PID=$!
    _e2e_pids+=("$E2E_PID")
    e2e_log "started lumaro.exe $* (pid $E2E_PID)"
}

# e2e_wait_exit [timeout] [pid]: waits for the process to end; sets
# E2E_EXIT_CODE. Fails when it is still running at the time-out.
e2e_wait_exit() {
    local timeout=${1:-30} pid=${2:-$E2E_PID} deadline
    deadline=$(e2e_deadline "$timeout")
    while kill -0 "$pid" 2>/dev/null; do
        e2e_before "$deadline" || e2e_fail "process $pid still runs after $timeout s"
        sleep "$E2E_POLL"
    done
    E2E_EXIT_CODE=0
    wait "$pid" 2>/dev/null || E2E_EXIT_CODE=$?
    e2e_log "process $pid ended with code $E2E_EXIT_CODE"
}

# Runs a Windows console program in the test's prefix; its output on stdout
# with the line ends made Unix ones.
e2e_wine() {
    timeout 60 "$E2E_LOADER" "$@" </dev/null 2>>"$E2E_DIR/wine-tools.err" | tr -d '\r'
    return "${PIPESTATUS[0]}"
}

# ---------------------------------------------------------------------------
# Windows (as X sees them: top-level windows only)

# Visible top-level windows whose name matches the extended regex; X
# matching is case-insensitive, so the names are matched again exactly here.
_e2e_visible_windows() {  # regex
    local id name
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        [[ $name =~ $1 ]] && echo "$id"
    done
}

# e2e_wait_window NAME_REGEX [timeout] [excluded ids...]: prints the id of a
# visible top-level window whose title matches, other than the excluded ones.
e2e_wait_window() {
    local regex=$1 timeout=${2:-30} deadline id excluded
    shift 2 2>/dev/null || shift $#
    deadline=$(e2e_deadline "$timeout")
    while :; do
        for id in $(_e2e_visible_windows "$regex"); do
            for excluded in "$@"; do [ "$id" = "$excluded" ] && continue 2; done
            echo "$id"
            return 0
        done
        _e2e_check_alive "a window titled /$regex/"
        e2e_before "$deadline" || break
        sleep "$E2E_POLL"
    done
    e2e_fail "no visible window titled /$regex/${*:+ other than $*} within $timeout s; visible: $(e2e_window_names | paste -sd'|')"
}

# e2e_wait_gone WINDOW [timeout]: waits until the window is unmapped or gone.
e2e_wait_gone() {
    local wid=$1 timeout=${2:-30} deadline
    deadline=$(e2e_deadline "$timeout")
    while xwininfo -id "$wid" 2>/dev/null | grep -q 'Map State: IsViewable'; do
        e2e_before "$deadline" || e2e_fail "window $wid still visible after $timeout s"
        sleep "$E2E_POLL"
    done
}

# Names of all visible top-level windows, one a line (for messages).
e2e_window_names() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        xdotool getwindowname "$id" 2>/dev/null
    done
}

# e2e_key WINDOW keys...: gives the window the focus, then types the keys.
e2e_key() {
    local wid=$1
    shift
    timeout 10 xdotool windowfocus --sync "$wid" || e2e_fail "could not focus window $wid"
    xdotool key --delay 50 "$@" || e2e_fail "xdotool key $* failed"
}

e2e_screenshot() {  # file
    mkdir -p "$(dirname "$1")"
    import -window root -display "$DISPLAY" "$1" || e2e_fail "screenshot $1 failed"
}

# ---------------------------------------------------------------------------
# Windows (as Wine sees them, children included; needs E2E_LIST_WINDOWS)

# e2e_windows [process]: the window list of list_windows.exe, see there for
# the columns.
e2e_windows() {
    [ -n "${E2E_LIST_WINDOWS:-}" ] || e2e_fail "E2E_LIST_WINDOWS is not set"
    e2e_wine "$E2E_LIST_WINDOWS" "$@"
}

# e2e_window_texts CLASS_REGEX: texts of lumaro's visible windows (any
# depth) whose whole class name matches, one a line.
e2e_window_texts() {
    e2e_windows lumaro.exe |
        E2E_M_CLASS="^($1)\$" awk -F'\t' '$4 == 1 && tolower($5) ~ tolower(ENVIRON["E2E_M_CLASS"]) { print $9 }'
}

# e2e_wait_class CLASS_REGEX [count] [timeout]: waits until lumaro shows at
# least count (default 1) visible windows, at any depth, of that class (any
# letter case);
# prints their texts.
e2e_wait_class() {
    local class=$1 count=${2:-1} timeout=${3:-30} deadline listing texts
    deadline=$(e2e_deadline "$timeout")
    while :; do
        listing=$(e2e_windows lumaro.exe)
        texts=$(E2E_M_CLASS="^($class)\$" awk -F'\t' '$4 == 1 && tolower($5) ~ tolower(ENVIRON["E2E_M_CLASS"]) { print $9 }' <<<"$listing")
        if [ -n "$texts" ] && [ "$(wc -l <<<"$texts")" -ge "$count" ]; then
            echo "$texts"
            return 0
        fi
        _e2e_check_alive "windows of class $class"
        e2e_before "$deadline" || break
        sleep "$E2E_POLL"
    done
    e2e_fail "fewer than $count visible windows of class $class within $timeout s; lumaro's windows:
$listing"
}

# Visible top-level windows of lumaro.exe in a listing (stdin) that match:
#   title  regex on the whole title        class  regex on the whole class
#   (class names are matched without regard to case, as Windows does)
#   child_class, child_text  a visible direct child of that class (regex)
#                            whose text contains child_text (as listed,
#                            line breaks written \n)
# Prints the listing line of each match.
_e2e_match_toplevels() {  # title class child_class child_text
    # Through the environment: awk -v would turn \n into a line break.
    E2E_M_TITLE=$1 E2E_M_CLASS=$2 E2E_M_CCLASS=$3 E2E_M_CTEXT=$4 awk -F'\t' '
        BEGIN {
            title = ENVIRON["E2E_M_TITLE"]; class = ENVIRON["E2E_M_CLASS"]
            cclass = ENVIRON["E2E_M_CCLASS"]; ctext = ENVIRON["E2E_M_CTEXT"]
        }
        function flush() {
            if (top != "" && (cclass == "" && ctext == "" || childok)) print top
            top = ""; childok = 0
        }
        $1 == 0 {
            flush()
            if ($4 == 1 && tolower($5) ~ tolower("^(" class ")$") && $9 ~ title) top = $0
            next
        }
        $1 == 1 && top != "" && $4 == 1 {
            if ((cclass == "" || tolower($5) ~ tolower("^(" cclass ")$")) && (ctext == "" || index($9, ctext)))
                childok = 1
        }
        END { flush() }'
}

# The X window of a Win32 top-level window ("id WIDTHxHEIGHT"), found by its
# geometry: Wine's X window lies within the window rectangle and holds the
# client area (it is the client area of a captioned window without menu, the
# client area and menu bar of one with a menu, the whole window rectangle of a
# window without caption).
_e2e_xwindow_at() {  # "x,y,w,h" "cx,cy,cw,ch"
    local id X Y WIDTH HEIGHT SCREEN WINDOW
    local x y w h cx cy cw ch
    IFS=, read -r x y w h <<<"$1"
    IFS=, read -r cx cy cw ch <<<"$2"
    if [ -n "${E2E_DESKTOP:-}" ]; then
        xdotool search --onlyvisible --class '^explorer\.exe$' 2>/dev/null | head -1 | grep .
        return
    fi
    for id in $(xdotool search --onlyvisible --class '^lumaro\.exe$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
        if ((X >= x && Y >= y && X + WIDTH <= x + w && Y + HEIGHT <= y + h &&
             X <= cx && Y <= cy && X + WIDTH >= cx + cw && Y + HEIGHT >= cy + ch)); then
            echo "$id ${WIDTH}x$HEIGHT"
            return 0
        fi
    done
    return 1
}

# e2e_wait_toplevel [--title REGEX] [--class REGEX] [--child-class REGEX]
#     [--child-text TEXT] [--timeout SECONDS] [--not XID]...
# Waits for a visible top-level window of lumaro.exe as described (see
# _e2e_match_toplevels) whose X window is mapped; prints the X window id and
# leaves the window's listing line, followed by a tab and the X window's
# WIDTHxHEIGHT, in $E2E_DIR/last-toplevel.
# Message boxes: --class '#32770' --child-class Static --child-text ...
e2e_wait_toplevel() {
    local title= class=.* cclass= ctext= timeout=30 excluded=() what="$*"
    while [ $# -gt 0 ]; do
        case $1 in
            --title) title=$2 ;;
            --class) class=$2 ;;
            --child-class) cclass=$2 ;;
            --child-text) ctext=$2 ;;
            --timeout) timeout=$2 ;;
            --not) excluded+=("$2") ;;
            *) e2e_fail "e2e_wait_toplevel: unknown option $1" ;;
        esac
        shift 2
    done
    local deadline listing rects line window client id xsize x
    deadline=$(e2e_deadline "$timeout")
    while :; do
        listing=$(e2e_windows lumaro.exe)
        rects=$(_e2e_match_toplevels "$title" "$class" "$cclass" "$ctext" <<<"$listing")
        while IFS= read -r line; do
            [ -n "$line" ] || continue
            IFS=$'\t' read -r _ _ _ _ _ window client _ <<<"$line"
            read -r id xsize < <(_e2e_xwindow_at "$window" "$client") || continue
            for x in "${excluded[@]}"; do [ "$id" = "$x" ] && continue 2; done
            printf '%s\t%s\n' "$line" "$xsize" >"$E2E_DIR/last-toplevel"
            echo "$id"
            return 0
        done <<<"$rects"
        _e2e_check_alive "a window ($what)"
        e2e_before "$deadline" || break
        sleep "$E2E_POLL"
    done
    e2e_fail "no window ($what) within $timeout s; lumaro's windows:
$listing"
}

# e2e_wait_box TITLE_REGEX TEXT [timeout]: a message box of lumaro.exe with
# that title whose text contains TEXT; prints its X window id.
e2e_wait_box() {
    e2e_wait_toplevel --title "$1" --class '#32770' --child-class Static \
        --child-text "$2" --timeout "${3:-30}"
}

# e2e_expect_no_box SECONDS: fails when lumaro shows a dialog or message
# box within that time (the one kind of wait that has to run out).
e2e_expect_no_box() {
    local deadline listing
    deadline=$(e2e_deadline "$1")
    while e2e_before "$deadline"; do
        listing=$(e2e_windows lumaro.exe)
        if [ -n "$(_e2e_match_toplevels . '#32770' '' '' <<<"$listing")" ]; then
            e2e_fail "unexpected dialog box:
$listing"
        fi
        sleep "$E2E_POLL"
    done
}

# e2e_wait_main_frame [timeout] [title regex]: the main frame (the top-level
# window holding the MDI client); prints its X window id.
e2e_wait_main_frame() {
    e2e_wait_toplevel --child-class MDIClient --timeout "${1:-30}" --title "${2:-^Lumaro}"
}

# ---------------------------------------------------------------------------
# Registry (HKEY_CURRENT_USER etc. of the test's prefix)

# e2e_reg_values KEY: "NAME<TAB>TYPE<TAB>DATA" per value directly under KEY.
# Prints nothing when the key does not exist.
e2e_reg_values() {
    { e2e_wine reg query "$1" || true; } | awk '
        /^    [^ ]/ {
            line = substr($0, 5)
            if (match(line, /    REG_[A-Z_]+    /) || match(line, /    REG_[A-Z_]+$/)) {
                name = substr(line, 1, RSTART - 1)
                rest = substr(line, RSTART + 4)
                type = rest; sub(/ .*/, "", type)
                data = substr(rest, length(type) + 5)
                printf "%s\t%s\t%s\n", name, type, data
            }
        }'
}

# e2e_reg_count KEY: number of values directly under KEY (0 when it is missing).
e2e_reg_count() {
    e2e_reg_values "$1" | wc -l
}

# e2e_reg_data VALUE < listing: the value's data from an e2e_reg_values
# listing; REG_DWORD in decimal. Status 1, no output, when it is missing.
e2e_reg_data() {
    local line type data
    line=$(E2E_M_NAME=$1 awk -F'\t' 'toupper($1) == toupper(ENVIRON["E2E_M_NAME"])')
    [ -n "$line" ] || return 1
    type=$(cut -f2 <<<"$line")
    data=$(cut -f3- <<<"$line")
    if [ "$type" = REG_DWORD ]; then
        echo $((data))
    else
        echo "$data"
    fi
}

# e2e_reg_query KEY VALUE: the value's data (see e2e_reg_data).
e2e_reg_query() {
    e2e_reg_values "$1" | e2e_reg_data "$2"
}

# e2e_reg_add KEY VALUE TYPE DATA
e2e_reg_add() {
    e2e_wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null ||
        e2e_fail "reg add $1 $2 failed"
}

# ---------------------------------------------------------------------------
# Checks

e2e_assert_eq() {  # expected actual what
    [ "$1" = "$2" ] || e2e_fail "$3: expected '$1', got '$2'"
}

# ---------------------------------------------------------------------------
# Automation clients

# e2e_cscript_start SCRIPT.vbs args...: runs a VBScript in Wine's cscript in
# the background; E2E_SCRIPT_PID is its pid and E2E_SCRIPT_OUT its output
# file. (An automation server that the script starts inherits its output,
# so the output goes to a file, never a pipe that would wait for the server.)
e2e_cscript_start() {
    local script
    script=$(realpath "$1")
    shift
    local n=${#_e2e_pids[@]}
    E2E_SCRIPT_OUT="$E2E_DIR/cscript-$n.out"
    "$E2E_LOADER" cscript //nologo "$(winepath_of "$script")" "$@" >"$E2E_SCRIPT_OUT" 2>"$E2E_DIR/cscript-$n.err" </dev/null &
    E2E_SCRIPT_PID=$!
    _e2e_pids+=("$E2E_SCRIPT_PID")
    e2e_log "started cscript $(basename "$script") (pid $E2E_SCRIPT_PID)"
}

# e2e_cscript SCRIPT.vbs args...: runs it to its end (60 s at most); fails
# unless it exits with 0. Its output, line ends made Unix ones, is in the
# file E2E_SCRIPT_OUT.
e2e_cscript() {
    e2e_cscript_start "$@"
    e2e_wait_exit 60 "$E2E_SCRIPT_PID"
    tr -d '\r' <"$E2E_SCRIPT_OUT" >"$E2E_SCRIPT_OUT.txt"
    E2E_SCRIPT_OUT="$E2E_SCRIPT_OUT.txt"
    [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "cscript $(basename "$1") exited with $E2E_EXIT_CODE: $(tail -5 "$E2E_SCRIPT_OUT" | paste -sd'|')"
}

# e2e_client_start PROGRAM.exe args...: runs a Windows program that is an
# automation client in the background, as e2e_cscript_start runs a script;
# E2E_CLIENT_PID is its pid and E2E_CLIENT_OUT its output file.
e2e_client_start() {
    local n=${#_e2e_pids[@]}
    E2E_CLIENT_OUT="$E2E_DIR/client-$n.out"
    "$E2E_LOADER" "$@" >"$E2E_CLIENT_OUT" 2>"$E2E_DIR/client-$n.err" </dev/null &
    E2E_CLIENT_PID=$!
    _e2e_pids+=("$E2E_CLIENT_PID")
    e2e_log "started $(basename "$1") (pid $E2E_CLIENT_PID)"
}

# e2e_wait_line REGEX FILE [timeout]: waits until a line of FILE matches.
e2e_wait_line() {
    local regex=$1 file=$2 timeout=${3:-30} deadline
    deadline=$(e2e_deadline "$timeout")
    until tr -d '\r' <"$file" 2>/dev/null | grep -Eq "$regex"; do
        e2e_before "$deadline" || e2e_fail "no line /$regex/ in $(basename "$file") within $timeout s: $(tr -d '\r' <"$file" | tail -3 | paste -sd'|')"
        sleep "$E2E_POLL"
    done
}

# The Windows name (Z:\...) of a Unix path, for arguments of Windows programs.
winepath_of() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# Process ids of the lumaro.exe processes running in this test's prefix.
e2e_lumaro_pids() {
    local pid
    for pid in $(pgrep -f 'lumaro\.exe' 2>/dev/null); do
        [ "$(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -m1 '^WINEPREFIX=')" = "WINEPREFIX=$WINEPREFIX" ] &&
            echo "$pid"
    done
    return 0
}

# e2e_wait_no_lumaro [timeout]: waits until no lumaro.exe runs in the prefix.
e2e_wait_no_lumaro() {
    local deadline
    deadline=$(e2e_deadline "${1:-30}")
    while [ -n "$(e2e_lumaro_pids)" ]; do
        e2e_before "$deadline" || e2e_fail "lumaro.exe still runs after ${1:-30} s"
        sleep "$E2E_POLL"
    done
}
