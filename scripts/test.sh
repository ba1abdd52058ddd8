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
source tests/support/sound_server.sh
sound_folder=$(mktemp -d)
trap 'stop_sound_server; rm -rf "$sound_folder"' EXIT
start_sound_server "$sound_folder" --load=module-null-sink

ctest --test-dir build --output-on-failure -j"$(nproc)"

# Once more with AddressSanitizer and UndefinedBehaviorSanitizer, in a build of
# its own; any report fails the run. Only fontconfig's own leak is suppressed. The
# options hold for the build too, which runs the test programs to list their tests.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
# GCC 12's LeakSanitizer can crash at exit in its handling of glibc's dynamic
# thread-local storage, depending on the binary's layout; leaks are still found.
export ASAN_OPTIONS="intercept_tls_get_addr=0"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
