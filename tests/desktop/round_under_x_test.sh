#!/usr/bin/env bash
# The built program itself on a private X server, driven with xdotool as a user
# would drive it: 5 questions and Begin in the selection window, five answers with
# Check My Answer, the results window, then File > Quit, which must end the
# program with status 0.
#
# Usage: round_under_x_test.sh PATH-TO-QUORVANE
set -euo pipefail

program=$1
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    if [ -n "$app" ] && kill -0 "$app" 2>/dev/null; then kill -9 "$app" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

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

# A private X server on a display number that it picks itself and reports.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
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

"$program" >"$work/app.log" 2>&1 &
app=$!

# The selection window (578 x 400): "5" questions, then Begin.
await_window "Quorvane" 400
click 322 274
click 285 369

# The quiz window (521 x 484): an answer in the left column, then Check My Answer.
await_window "Quorvane v*" 484
answer_tops=(281 308 335 363 391)
for question in 0 1 2 3 4; do
    click 51 $((answer_tops[question] + 12))
    click 267 456
done

# The results window (494 x 388) after the fifth answer.
await_window "Quorvane v* Results" 388
results=$win

# File > Quit: the File menu's title at the left of the menu bar, then the last of
# its two items, "End This Round" and "Quit Quorvane".
xdotool mousemove --window "$results" 15 $((menu / 2)) click 1
popup_menu() {
    local w
    for w in $(xdotool search --onlyvisible --class quorvane 2>/dev/null); do
        if [ "$w" != "$results" ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
wait_for 10 popup_menu >/dev/null || fail "the File menu did not open"
popup=$(popup_menu)
geometry=$(xdotool getwindowgeometry --shell "$popup")
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
xdotool mousemove --window "$popup" $((width / 2)) $((height * 3 / 4)) click 1

# The program ends, with status 0, within a time limit.
ended() {
    local state
    state=$(awk '{print $3}' "/proc/$app/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "$state" = Z ]
}
wait_for 20 ended || fail "the program did not end within 20 s of File > Quit"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: a round of five questions on display $DISPLAY, ended by File > Quit"
