# What the desktop-tier scripts share: a scratch folder and the processes
# started for the run, both gone when the script ends; waiting; a virtual
# screen; a window manager on it; the window stack. Sourced, not run.

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}" ${game_pid:-}; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# The program's and the window manager's windows, bottom first.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'
}

# A virtual screen of the given size on a free display, which DISPLAY then
# names; false when it does not come up (its messages are in $work/xvfb.log).
start_screen() {
    Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for 10 test -s "$work/display" || return 1
    export DISPLAY=":$(cat "$work/display")"
    export XDG_RUNTIME_DIR="$work"
}

# xfwm4 keeps its settings, and kwin its services, on a session bus.
session_bus() {
    local address pid
    { read -r address && read -r pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS=$address
    pids+=("$pid")
}

# Starts the window manager named on the screen and waits until it can frame
# windows; false for one it does not know or one that does not come up (its
# messages are in $work/wm.log).
start_window_manager() {
    case "$1" in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    metacity) metacity --replace --sm-disable >"$work/wm.log" 2>&1 & ;;
    xfwm4)
        session_bus
        xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 &
        ;;
    kwin)
        session_bus
        XDG_CONFIG_HOME="$work" kwin_x11 --replace >"$work/wm.log" 2>&1 &
        ;;
    *) echo "unknown window manager" >"$work/wm.log" && return 1 ;;
    esac
    pids+=($!)
    wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK || return 1
    # The window manager announces itself before it is ready to frame
    # windows (on a busy machine xfwm4 once left the game's frame request
    # unanswered for over a second after a fixed wait of one): a probe
    # window is shown until the window manager has framed it, or for 5
    # seconds at most (openbox on a busy machine twice left the probe
    # unframed for 30 seconds, where a one-second wait had always done).
    wait_for 5 probe_framed
    kill "$probe" 2>/dev/null
    wait "$probe" 2>/dev/null
    wait_for 5 probe_gone
}
probe= probe_id=
# Xvfb now and then refuses a connection while others are made: a probe
# that could not connect is started again.
probe_framed() {
    if [ -z "$probe" ] || ! kill -0 "$probe" 2>/dev/null; then
        xmessage -title window-manager-probe probe >/dev/null 2>&1 &
        probe=$!
        return 1
    fi
    probe_id=$(xdotool search --name '^window-manager-probe$' 2>/dev/null | head -n 1)
    [ -n "$probe_id" ] && xprop -id "$probe_id" _NET_FRAME_EXTENTS | grep -q ' = '
}
probe_gone() {
    ! stacking | grep -qiw "$(printf '0x%x' "${probe_id:-0}")"
}

# The winner scenarios' match, to 50 with every round's angle 113 degrees
# (the clock held still): player 1, exact each time, wins in the third
# round. In round 1 player 1 estimates first, then the opening player
# alternates. A command given is run while the second round's protractor
# sweeps. Uses the script's press and type_estimate.
play_rounds_to_winner() {
    local sweep_began
    press Return # Start
    type_estimate 113
    type_estimate 50
    sleep 16 # the sweep and the count-up
    press Return # volgende
    type_estimate 50
    type_estimate 113
    sweep_began=$SECONDS
    "$@"
    sleep $((16 - (SECONDS - sweep_began) > 0 ? 16 - (SECONDS - sweep_began) : 0))
    press Return
    type_estimate 113
    type_estimate 50
}
