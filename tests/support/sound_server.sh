# A private sound server: sourced by the test command and by the tests that need a
# server of their own. Its kind is the caller's sound_server_kind: "pulseaudio"
# (the default), or "pipewire": PipeWire's daemon, session manager and PulseAudio
# server on a D-Bus session bus of their own. Its runtime folder (and so its
# socket) is the given folder, and the environment's PULSE_SERVER points there, so
# that every program started afterwards plays on it.
# shellcheck shell=bash

sound_pid=""
sound_kind=""
sound_dir=""
sound_modules=()

# Starts the server in folder $1 with the modules that the further arguments load
# (--load="NAME ARGUMENTS"), and waits until it answers; 1 if it does not.
start_sound_server() {
    sound_kind=${sound_server_kind:-pulseaudio}
    sound_dir=$1
    shift
    sound_modules=("$@")
    export XDG_RUNTIME_DIR="$sound_dir" PULSE_RUNTIME_PATH="$sound_dir/pulse"
    export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
    mkdir -p "$PULSE_RUNTIME_PATH"
    case $sound_kind in
    pulseaudio)
        # Its pid file, in the private runtime folder, lets pacmd find it.
        HOME="$sound_dir" pulseaudio --daemonize=no --system=no -n \
            --exit-idle-time=-1 "${sound_modules[@]}" \
            --load="module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1" \
            >>"$sound_dir/log" 2>&1 &
        sound_pid=$!
        ;;
    pipewire) start_pipewire ;;
    *)
        echo "No sound server of kind \"$sound_kind\"" >&2
        return 1
        ;;
    esac
    for _ in $(seq 100); do
        if pactl info >/dev/null 2>&1; then
            [ "$sound_kind" = pulseaudio ] || load_pipewire_modules || break
            return 0
        fi
        sleep 0.1
    done
    echo "The sound server did not start:" >&2
    cat "$sound_dir/log" >&2
    return 1
}

# Stops the server, with every process that it started (PipeWire: the bus and the
# daemons), and waits until they have gone; its folder stays.
stop_sound_server() {
    if [ -n "$sound_pid" ]; then
        local server
        mapfile -t server < <(echo "$sound_pid"; descendants "$sound_pid")
        kill "${server[@]}" 2>/dev/null || true
        wait "$sound_pid" 2>/dev/null || true
        # The others are not this shell's to wait for: dbus-run-session leaves the
        # bus, and the daemons' shell the daemons, to end on their own.
        for _ in $(seq 100); do
            running "${server[@]}" || break
            sleep 0.1
        done
        if running "${server[@]}"; then kill -KILL "${server[@]}" 2>/dev/null || true; fi
        sound_pid=""
    fi
}

# Starts the server again, as it was started last.
restart_sound_server() {
    sound_server_kind=$sound_kind start_sound_server "$sound_dir" "${sound_modules[@]}"
}

# Starts PipeWire's daemons on a bus of their own. Their home, configuration and
# state are a folder in the server's folder, made anew at every start. Their
# session manager looks for none of the machine's devices, and it suspends a sink
# left idle as module-suspend-on-idle would: after its timeout (5 s by default),
# and never without it.
start_pipewire() {
    local home="$sound_dir/pipewire" timeout=0 module
    for module in "${sound_modules[@]}"; do
        if [[ $module =~ ^--load=module-suspend-on-idle( |$) ]]; then
            timeout=5
            if [[ $module =~ \ timeout=([0-9]+) ]]; then timeout=${BASH_REMATCH[1]}; fi
        fi
    done
    rm -rf "$home"
    mkdir -p "$home"/config/wireplumber/{main.lua.d,bluetooth.lua.d,scripts}
    printf '%s_monitor.enabled = false\n' alsa v4l2 libcamera \
        >"$home/config/wireplumber/main.lua.d/60-no-devices.lua"
    echo "bluez_monitor.enabled = false" \
        >"$home/config/wireplumber/bluetooth.lua.d/60-no-devices.lua"
    # In place of the session manager's own script of that name.
    cat >"$home/config/wireplumber/scripts/suspend-node.lua" <<EOF
-- Suspends an audio node that has been idle (or failed) for $timeout s; 0: never.
local timeout_ms = $((timeout * 1000))
if timeout_ms == 0 then return end
timers = {}
nodes = ObjectManager {
  Interest { type = "node", Constraint { "media.class", "matches", "Audio/*" } },
}
nodes:connect("object-added", function (_, node)
  node:connect("state-changed", function (node, _, state)
    local id = node["bound-id"]
    if timers[id] then
      timers[id]:destroy()
      timers[id] = nil
    end
    if state == "idle" or state == "error" then
      timers[id] = Core.timeout_add(timeout_ms, function ()
        timers[id] = nil
        node:send_command("Suspend")
        return false
      end)
    end
  end)
end)
nodes:activate()
EOF
    env -u PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR="$sound_dir" HOME="$home" \
        XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
        dbus-run-session -- bash -c 'pipewire & wireplumber & pipewire-pulse & wait' \
        >>"$sound_dir/log" 2>&1 &
    sound_pid=$!
}

# Loads the modules into PipeWire's PulseAudio server (module-suspend-on-idle's
# part is the session manager's), and makes the first sink that they name the
# default sink, waiting until the session manager has made it so; 1 if a module
# does not load or the sink does not become the default.
load_pipewire_modules() {
    local module words sink=""
    for module in "${sound_modules[@]}"; do
        read -r -a words <<<"${module#--load=}"
        [ "${words[0]}" != module-suspend-on-idle ] || continue
        pactl load-module "${words[@]}" >>"$sound_dir/log" 2>&1 || return 1
        if [ -z "$sink" ] && [[ $module =~ \ sink_name=([^ ]+) ]]; then
            sink=${BASH_REMATCH[1]}
        fi
    done
    [ -n "$sink" ] || return 0
    for _ in $(seq 100); do
        pactl set-default-sink "$sink" 2>/dev/null &&
            [ "$(LC_ALL=C pactl info | sed -n 's/^Default Sink: //p')" = "$sink" ] &&
            return 0
        sleep 0.1
    done
    echo "The sink $sink did not become the default sink" >>"$sound_dir/log"
    return 1
}

# The processes that process $1 started, those that they started, and so on.
descendants() {
    local child
    for child in $({ cat /proc/[0-9]*/stat 2>/dev/null || true; } |
        awk -v parent="$1" '{ pid = $1; sub(/.*\) /, "") } $2 == parent { print pid }'); do
        echo "$child"
        descendants "$child"
    done
}

# Whether one of the processes $@ still runs (one that has ended and waits for its
# parent to take note, a zombie, does not).
running() {
    local pid state
    for pid; do
        { read -r state <"/proc/$pid/stat"; } 2>/dev/null || continue
        [[ ${state##*) } == [ZX]* ]] || return 0
    done
    return 1
}
