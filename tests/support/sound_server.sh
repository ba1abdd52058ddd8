# A private PulseAudio sound server: sourced by the test command and by the tests
# that need a server of their own. Its runtime folder (and so its socket) is the
# given folder, and the environment's PULSE_SERVER points there, so that every
# program started afterwards plays on it.
# shellcheck shell=bash

sound_pid=""
sound_dir=""
sound_modules=()

# Starts the server in folder $1 with the modules that the further arguments load
# (--load="NAME ARGUMENTS"), and waits until it answers; 1 if it does not.
start_sound_server() {
    sound_dir=$1
    shift
    sound_modules=("$@")
    export XDG_RUNTIME_DIR="$sound_dir" PULSE_RUNTIME_PATH="$sound_dir/pulse"
    export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
    mkdir -p "$PULSE_RUNTIME_PATH"
    HOME="$sound_dir" pulseaudio --daemonize=no --system=no -n --use-pid-file=no \
        --exit-idle-time=-1 "${sound_modules[@]}" \
        --load="module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1" \
        >>"$sound_dir/log" 2>&1 &
    sound_pid=$!
    for _ in $(seq 100); do
        if pactl info >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    echo "The sound server did not start:" >&2
    cat "$sound_dir/log" >&2
    return 1
}

# Stops the server and waits until it has gone; its folder stays.
stop_sound_server() {
    if [ -n "$sound_pid" ]; then
        kill "$sound_pid" 2>/dev/null || true
        wait "$sound_pid" 2>/dev/null || true
        sound_pid=""
    fi
}

# Starts the server again, as it was started last.
restart_sound_server() {
    start_sound_server "$sound_dir" "${sound_modules[@]}"
}
