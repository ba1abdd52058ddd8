#!/usr/bin/env bash
# The built program itself on a private X server, driven with xdotool as a user
# would drive it: 5 questions and Begin in the selection window, five answers with
# Check My Answer, the results window, then File > Quit, which must end the
# program with status 0.
#
# Usage: round_under_x_test.sh PATH-TO-QUORVANE
set -euo pipefail

program=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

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
expect_clean_end "File > Quit"
echo "PASS: a round of five questions on display $DISPLAY, ended by File > Quit"
