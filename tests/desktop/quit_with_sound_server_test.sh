#!/usr/bin/env bash
# Quitting the built program while the sound server is running, over and over: the
# program starts on a private X server, opens its selection window and connects to
# the sound server (the window's chime plays), then Ctrl+Q quits it. Every one of
# COUNT runs must end with status 0, however the sound library's own thread stands
# at that moment. Skipped (status 77) when no sound server is reachable.
#
# Usage: quit_with_sound_server_test.sh PATH-TO-QUORVANE [COUNT]
set -euo pipefail

program=$1
count=${2:-100}
if ! command -v pactl >/dev/null || ! pactl info >/dev/null 2>&1; then
    echo "SKIP: no sound server is reachable (scripts/test.sh starts one)"
    exit 77
fi
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

# Whether the program has a connection of its own to the sound server.
connected_to_sound_server() {
    pactl list clients 2>/dev/null | grep -F "application.process.id = \"$app\"" >/dev/null
}

for run in $(seq "$count"); do
    "$program" >"$work/app.log" 2>&1 &
    app=$!
    wait_for 20 window_titled "Quorvane" >/dev/null ||
        fail "run $run: no selection window"
    wait_for 20 connected_to_sound_server ||
        fail "run $run: the program did not connect to the sound server"
    # Keys go to the window under the pointer: there is no window manager.
    xdotool mousemove --window "$(window_titled "Quorvane")" 100 100 key ctrl+q
    expect_clean_end "Ctrl+Q" "run $run of $count: "
done
echo "PASS: $count runs on display $DISPLAY, each ended by Ctrl+Q with status 0"
