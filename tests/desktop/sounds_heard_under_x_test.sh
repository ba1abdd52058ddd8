#!/usr/bin/env bash
# The built program's sounds as a student hears them, on a private X server and a
# sound server of the test's own whose speaker goes to sleep after 1 s without a
# running stream, as on a desktop. The speaker's output is recorded; while it
# sleeps it gives nothing, so the recording holds only what it played.
#
# With a spacing in seconds: Begin, then Check My Answer with no answer chosen,
# twelve times, that far apart. With "restart": two such clicks 1.5 s apart, then
# the sound server stops, a click while it is gone, the server starts again after
# a second, and six clicks 1.5 s apart from 2 s after it is back. With
# "unplug-rest" or "kill-rest": two clicks 1.5 s apart, and once the program rests
# its sound output goes away: the speaker is unplugged and another plugged in, or
# the server ends every stream of the program; then three clicks 1.5 s apart from
# a second later. "unplug-playing" and "kill-playing" lose the output while a beep
# plays instead: after the rest, a click, and the loss as soon as a stream of the
# program is seen running; the beeps before the loss are not counted. With "default-change":
# two clicks 1.5 s apart, then another output becomes the default for three
# clicks, which the speaker must not play, and the speaker again for three more.
#
# Either way, every beep that the server was there for must be heard, whole; then
# the program must come to rest, none of its streams running and the speaker
# asleep, within 3 s; a click after that must be heard whole too; and Ctrl+Q,
# while the program rests (with "restart", while the server is gone again), must
# end it with status 0.
#
# The sound server is PulseAudio, or with "pipewire" PipeWire
# (tests/support/sound_server.sh); skipped (status 77) without it.
#
# Usage: sounds_heard_under_x_test.sh PATH-TO-QUORVANE SPACING|restart|unplug-rest|unplug-playing|kill-rest|kill-playing|default-change
#        [pulseaudio|pipewire]
set -euo pipefail

program=$1
mode=$2
sound_server_kind=${3:-pulseaudio} # read by start_sound_server
case $sound_server_kind in
pipewire) server_programs=(pipewire wireplumber pipewire-pulse dbus-run-session) ;;
*) server_programs=(pulseaudio) ;;
esac
for tool in "${server_programs[@]}" pactl; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (scripts/install-deps.sh installs it)"
        exit 77
    fi
done
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=SCRIPTDIR/../support/sound_server.sh
source "$(dirname "$0")/../support/sound_server.sh"
export LC_ALL=C # pactl's listings as parsed below

beep_ms=200 # the length of myBeep.wav

# The speaker writes what it plays, 8,000 mono samples a second of 16 bits each,
# into a pipe that the recorder empties into a file; the recorder holds the pipe
# open for writing too, so that it reads on when the server stops.
mkfifo "$work/speaker"
cat 0<>"$work/speaker" >"$work/heard.raw" &
recorder=$!
mkdir -m 700 "$work/sound"
speaker="module-pipe-sink sink_name=speaker file=$work/speaker format=s16le rate=8000 channels=1 use_system_clock_for_timing=yes"
start_sound_server "$work/sound" --load="$speaker" --load="module-suspend-on-idle timeout=1" ||
    fail "the test's sound server did not start"

# The program's streams on the sound server, a line each: its number, and "yes"
# where it is corked.
streams() {
    pactl list sink-inputs | awk -v pid="\"$app\"" '
        /^Sink Input #/ { input = substr($3, 2); corked = "" }
        $1 == "Corked:" { corked = $2 }
        $1 == "application.process.id" && $3 == pid { print input, corked }'
}

# Those of the program's streams that run (are not corked).
running_streams() {
    streams | awk '$2 != "yes"'
}

# Whether the program rests: the speaker sleeps and none of the program's
# streams on it runs (every one is corked).
at_rest() {
    [ "$(pactl list short sinks | awk '$2 == "speaker" { print $NF }')" = SUSPENDED ] ||
        return 1
    [ -z "$(running_streams)" ]
}

# Whether a stream of the program runs.
plays() {
    [ -n "$(running_streams)" ]
}

# Clicks Check My Answer $1 times, $2 seconds apart (waiting that long after the
# last click too).
check_clicks() {
    for _ in $(seq "$1"); do
        click 267 456 # Check My Answer
        sleep "$2"
        ! ended || fail "the program ended"
    done
}

"$program" >"$work/app.log" 2>&1 &
app=$!
await_window "Quorvane" 400
click 285 369 # Begin
await_window "Quorvane v*" 484
# What the speaker played before the first check (the sounds of Begin and of the
# quiz window's opening) is not counted.
sleep 1
start_bytes=$(stat -c %s "$work/heard.raw")

# The speaker is unplugged and another one plugged in, which becomes the default.
replug_speaker() {
    local module
    module=$(pactl list short modules | awk '$2 == "module-pipe-sink" { print $1 }')
    pactl unload-module "$module"
    # shellcheck disable=SC2086 # the module's name and its arguments
    pactl load-module $speaker >/dev/null
    pactl set-default-sink speaker
}
# The sound server ends every stream of the program (through its command line).
kill_streams() {
    local input
    pactl load-module module-cli-protocol-unix >/dev/null
    for input in $(streams | cut -d ' ' -f 1); do pacmd kill-sink-input "$input"; done
}

case $mode in
restart)
    check_clicks 2 1.5
    stop_sound_server
    check_clicks 1 1 # silent: no server
    restart_sound_server || fail "the test's sound server did not start again"
    sleep 2
    check_clicks 6 1.5
    expected=8
    ;;
unplug-rest | unplug-playing | kill-rest | kill-playing)
    check_clicks 2 1.5
    wait_for 3 at_rest || fail "the program does not rest before the loss"
    if [ "${mode#*-}" = playing ]; then
        # The beep's stream rests, corked, some 200 ms after the beep ends: the
        # output goes as soon as the stream is seen running, so that the loss
        # comes while it plays even where the beep starts late.
        click 267 456 # Check My Answer
        wait_for 3 plays || fail "no stream of the program plays a beep"
    fi
    if [ "${mode%-*}" = unplug ]; then replug_speaker; else kill_streams; fi
    # Only the beeps after the loss are counted.
    sleep 1
    start_bytes=$(stat -c %s "$work/heard.raw")
    check_clicks 3 1.5
    expected=3
    ;;
default-change)
    check_clicks 2 1.5
    # Another output becomes the default: the beeps go there, unheard here, until
    # the speaker is the default again.
    pactl load-module module-null-sink sink_name=elsewhere >/dev/null
    pactl set-default-sink elsewhere
    sleep 1
    start_bytes=$(stat -c %s "$work/heard.raw")
    check_clicks 3 1.5
    pactl set-default-sink speaker
    sleep 1
    check_clicks 3 1.5
    expected=3
    ;;
*)
    check_clicks 12 "$mode"
    expected=12
    ;;
esac
wait_for 3 at_rest ||
    fail "the program does not rest: $(pactl list short sinks) $(pactl list sink-inputs)"
check_clicks 1 1.5
expected=$((expected + 1))
wait_for 3 at_rest || fail "the program does not rest after a play from rest"

[ "$mode" != restart ] || stop_sound_server
xdotool key ctrl+q
expect_clean_end "Ctrl+Q"

# The bursts of sound in the recording: 10 ms windows whose loudest sample reaches
# 1000 (the beep reaches some 10,000; the speaker plays zeros between sounds),
# quiet of under 250 ms counting as part of a burst. One line a burst: its length
# and how much of it is loud. This machine can stall for a moment (a virtual
# machine's host), and the sound then comes late, with a gap, or closer to the
# next: so the beeps are counted by the time that the recording is loud, which a
# stall does not change, and every burst must still be a beep's length at least.
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=""
bursts=$(tail -c +$((start_bytes + 1)) "$work/heard.raw" | od -An -v -t d2 -w160 | awk '
    { loud = 0; for (i = 1; i <= NF; i++) if ($i >= 1000 || $i <= -1000) loud = 1 }
    loud && n > 0 && (NR - 1) * 10 - last < 250 { last = NR * 10; sound += 10; next }
    loud { if (n > 0) print last - first, sound; n++; first = (NR - 1) * 10; last = NR * 10; sound = 10 }
    END { if (n > 0) print last - first, sound }')
loud_ms=$(awk '{ sum += $2 } END { print sum + 0 }' <<<"$bursts")
# A whole beep is loud for 200 to 210 ms of 10 ms windows.
[ "$loud_ms" -ge $((expected * beep_ms)) ] && [ "$loud_ms" -le $((expected * (beep_ms + 20))) ] ||
    fail "$loud_ms ms of beeps heard for $expected beeps of $beep_ms ms; bursts (length, loud): $(tr '\n' ';' <<<"$bursts")"
while read -r length _; do
    [ "$length" -ge $((beep_ms - 50)) ] || fail "a beep was cut short to $length ms"
done <<<"$bursts"
echo "PASS ($mode): $expected of $expected beeps heard whole, and the program rests"
