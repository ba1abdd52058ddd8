#!/usr/bin/env bash
# Installs what is missing, builds Quorvane with its tests and runs every test,
# then builds and runs them again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen

# A private sound server for every test run below: PulseAudio with a null sink, its
# runtime folder a fresh temporary one, so that the audio output finds a device.
# It stops when this script ends, whatever the tests' result.
start_sound_server() {
    sound_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR="$sound_dir" PULSE_RUNTIME_PATH="$sound_dir/pulse"
    export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
    mkdir -p "$PULSE_RUNTIME_PATH"
    HOME="$sound_dir" pulseaudio --daemonize=no --system=no -n --use-pid-file=no \
        --exit-idle-time=-1 --load=module-null-sink \
        --load="module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1" \
        >"$sound_dir/log" 2>&1 &
    sound_pid=$!
    for _ in $(seq 100); do
        if pactl info >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    echo "The sound server did not start:" >&2
    cat "$sound_dir/log" >&2
    return 1
}
stop_sound_server() {
    if [ -n "${sound_pid:-}" ]; then
        kill "$sound_pid" 2>/dev/null || true
        wait "$sound_pid" 2>/dev/null || true
    fi
    if [ -n "${sound_dir:-}" ]; then rm -rf "$sound_dir"; fi
}
trap stop_sound_server EXIT
start_sound_server

ctest --test-dir build --output-on-failure -j"$(nproc)"

# Once more with AddressSanitizer and UndefinedBehaviorSanitizer, in a build of
# its own; any report fails the run. Only fontconfig's own leak is suppressed. The
# options hold for the build too, which runs the test programs to list their tests.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
