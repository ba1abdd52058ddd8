#!/usr/bin/env bash
# The built program's sounds as a student hears them: on a private X server, Begin,
# then Check My Answer with no answer chosen, twelve times, 1.5 s apart, while
# parec records the sound server's null sink. Every click's beep must be heard,
# whole. Skipped (status 77) when no sound server is reachable.
#
# Usage: sounds_heard_under_x_test.sh PATH-TO-QUORVANE
set -euo pipefail

program=$1
if ! command -v parec >/dev/null || ! pactl info >/dev/null 2>&1; then
    echo "SKIP: no sound server is reachable (scripts/test.sh starts one)"
    exit 77
fi
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

clicks=12
beep_ms=200 # the length of myBeep.wav

"$program" >"$work/app.log" 2>&1 &
app=$!
await_window "Quorvane" 400
click 285 369 # Begin
await_window "Quorvane v*" 484

# 8,000 mono samples a second, 16 bits each; the recording stops by itself at the
# time limit should the script never stop it.
timeout 60 parec --device=null.monitor --raw --format=s16le --channels=1 --rate=8000 \
    --latency-msec=20 "$work/heard.raw" &
recorder=$!
wait_for 10 test -s "$work/heard.raw" || fail "parec records nothing from null.monitor"
for _ in $(seq "$clicks"); do
    click 267 456 # Check My Answer
    sleep 1.5
done
sleep 2
kill "$recorder" 2>/dev/null || true
wait "$recorder" 2>/dev/null || true

# The bursts of sound in the recording: 10 ms windows whose loudest sample reaches
# 1000 (the beep reaches some 10,000; the null sink is all zero between sounds),
# quiet of under 200 ms counting as part of a burst. One line a burst: its length.
bursts=$(od -An -v -t d2 -w160 "$work/heard.raw" | awk '
    { loud = 0; for (i = 1; i <= NF; i++) if ($i >= 1000 || $i <= -1000) loud = 1 }
    loud && n > 0 && (NR - 1) * 10 - last < 200 { last = NR * 10; next }
    loud { if (n > 0) print last - first; n++; first = (NR - 1) * 10; last = NR * 10 }
    END { if (n > 0) print last - first }')
heard=$(grep -c . <<<"$bursts" || true)
[ "$heard" -eq "$clicks" ] ||
    fail "$heard of $clicks beeps heard; lengths in ms: $(tr '\n' ' ' <<<"$bursts")"
while read -r length; do
    [ "$length" -ge $((beep_ms - 50)) ] || fail "a beep was cut short to $length ms"
done <<<"$bursts"

xdotool key ctrl+q
expect_clean_end "Ctrl+Q"
echo "PASS: $clicks of $clicks beeps heard whole on display $DISPLAY"
