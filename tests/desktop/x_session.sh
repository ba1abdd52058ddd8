# Shared by the tests that drive the built program on a private X server: sourced
# by them, it starts Xvfb and xdotool's helpers. It sets `work` (a fresh temporary
# folder, removed at the end with whatever the script made in it) and DISPLAY. The
# script sets `app` to the program's process while it runs and `recorder` to a
# recording of its sound, which the end kills if they are still there; a sound
# server of the script's own (tests/support/sound_server.sh) is stopped too.
# shellcheck shell=bash

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb=""
app=""
recorder=""
cleanup() {
    if [ -n "$app" ] && kill -0 "$app" 2>/dev/null; then kill -9 "$app" 2>/dev/null || true; fi
    if [ -n "$recorder" ]; then kill "$recorder" 2>/dev/null || true; fi
    if declare -F stop_sound_server >/dev/null; then stop_sound_server; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Ends the test as failed, with the program's output ($work/app.log) if any.
fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/app.log" ]; then
        echo "--- the program's output:" >&2
        cat "$work/app.log" >&2
    fi
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# A private X server on a display number that it picks itself and reports. It
# does not reset when its last client leaves: a program that starts during a reset
# cannot connect.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp -noreset \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec {display_fd}>&-
wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=$(head -n 1 "$work/display")
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
# The private display has no session bus. Said so, D-Bus does not try to start one
# for it (a try that, where it fails, leaks libdbus's read buffer).
export DBUS_SESSION_BUS_ADDRESS=disabled:

# The program's visible window whose title matches that pattern. A window without
# a title of its own shows the program's name.
window_titled() {
    local w
    for w in $(xdotool search --onlyvisible --class quorvane 2>/dev/null); do
        # shellcheck disable=SC2053 # $1 is a pattern
        if [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == $1 ]]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# Waits for the window whose title matches $1; sets `win` to it and `menu` to the
# height of its menu bar, the window's height less that of its content ($2).
win=""
menu=0
await_window() {
    wait_for 20 window_titled "$1" >/dev/null || fail "no window \"$1\""
    win=$(window_titled "$1")
    local height
    height=$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^HEIGHT=//p')
    menu=$((height - $2))
    # A window that has just opened takes no click within the double-click
    # interval of its opening (Qt's default on X is 400 ms).
    sleep 0.5
}

# Clicks at a point of the window's content, in the program's window coordinates.
click() {
    xdotool mousemove --window "$win" "$1" $(($2 + menu)) click 1
}

# Whether the program's process has ended (is gone or a zombie).
ended() {
    local state
    state=$(awk '{print $3}' "/proc/$app/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "$state" = Z ]
}

# Expects the program to end within 20 s of what $1 names, with status 0; $2, when
# given, goes before the failure message.
expect_clean_end() {
    wait_for 20 ended || fail "${2:-}the program did not end within 20 s of $1"
    local status=0
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 0 ] || fail "${2:-}the program ended with status $status"
}
