#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorvane need.
# Safe to run any number of times: it installs only what is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-multimedia-dev libgl-dev libpulse-dev
    libgtest-dev googletest
    fonts-dejavu-core fonts-dejavu-extra
    poppler-utils
    xvfb xauth xdotool
    pulseaudio pulseaudio-utils
    pipewire pipewire-pulse wireplumber dbus-daemon
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    # No questions asked, also through sudo, which would drop the setting from the
    # environment.
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" -ne 0 ]; then as_root=(sudo "${as_root[@]}"); fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
