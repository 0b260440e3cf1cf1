#!/usr/bin/env bash
# Starts the real game under weston, nested on a virtual screen, and clicks
# the start window behind the window in use: that window must stay in front
# and go on taking typed keys. weston offers no window positions, no
# stacking list and no way for a program to raise itself, so this is where
# a window buried by one click would be a dead end.
#
# Usage: play-on-weston.sh GAME native|xwayland WIDTHxHEIGHT SCENARIO
#   native: the game on Wayland itself; xwayland: on weston's X server
#   SCENARIO: names (a click behind the name entry), help (a click behind
#   the help window) or winner (a short match played by keyboard to its
#   winner, with a click on the board behind the winner window)
# Exits 77 (skipped), saying why, where weston cannot be started.
set -u
game=$1 mode=$2 size=$3 scenario=$4
width=${size%x*}
height=${size#*x}

skip() {
    echo "SKIPPED: $*"
    exit 77
}

# The winner scenario plays a match whose every round draws the same angle:
# the game seeds its generator from the time of day, which libfaketime holds
# still (the timers run on the monotonic clock, which goes on).
game_args=()
faked_time=()
if [ "$scenario" = winner ]; then
    faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
    [ -e "$faketime_library" ] || skip "$faketime_library is missing (Debian package faketime)"
    faked_time=(FAKETIME="2026-12-16 10:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime_library")
    # Three exact estimates reach the target.
    game_args=(--doel 50)
fi

# weston starts its X server from display :0 upwards and makes its sockets
# in /tmp: it runs in namespaces of its own (mounts, network for the X
# server's abstract sockets, processes, so nothing outlives the test), with
# a /tmp of its own, away from other X servers on the machine.
if [ -z "${TARVEK_WESTON_NAMESPACE:-}" ]; then
    command -v weston >/dev/null || skip "weston is not installed (scripts/setup.sh installs it)"
    if [ "$mode" = xwayland ]; then
        command -v Xwayland >/dev/null || skip "Xwayland is not installed (scripts/setup.sh installs it)"
    fi
    namespaces=(unshare --mount --net --pid --fork --mount-proc --propagation private)
    "${namespaces[@]}" true 2>/dev/null || skip "no private namespaces for weston here (unshare needs root)"
    TARVEK_WESTON_NAMESPACE=1 exec "${namespaces[@]}" "$0" "$@"
fi
# The source tree and the game may lie in /tmp themselves (a clone made
# there): each folder of /tmp they are in is carried into the private one,
# from the shared /tmp, which stays in view at /mnt in these namespaces.
carried=()
for path in "$(cd "$(dirname "$0")" && pwd)" "$(cd "$(dirname "$game")" && pwd)" ${SHOTS:+"$SHOTS"}; do
    case $path in
    /tmp/?*)
        top=${path#/tmp/}
        carried+=("${top%%/*}")
        ;;
    esac
done
if [ ${#carried[@]} -gt 0 ]; then
    mount --bind /tmp /mnt || skip "cannot keep the shared /tmp in view for weston"
fi
mount -t tmpfs tmpfs /tmp || skip "no private /tmp for weston"
for top in "${carried[@]}"; do
    mkdir -p "/tmp/$top"
    mount --bind "/mnt/$top" "/tmp/$top" || skip "cannot carry /tmp/$top into weston's /tmp"
done

export LANG=nl_NL.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
name_entry=" Vul je naam in en druk op ENTER"
start_window=" Tarvek Schatten"
help_window=" Tarvek - Help"
board=" Tarvek schatten"
winner_window=" Winnaar"

source "$(dirname "$0")/common.sh"
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config-dirs"
export NO_AT_BRIDGE=1

# With SHOTS set to a folder, screenshots of the steps are kept there.
shot() {
    [ -n "${SHOTS:-}" ] && import -display "$host" -window root "$SHOTS/weston-$mode-$size-$scenario-$1.png"
}

# The windows weston shows, front first, by title: its scene graph, which
# names each window it stacks.
windows() {
    weston-debug scene-graph 2>/dev/null | sed -n "s/.*top-level window '\([^']*\)'.*/\1/p"
}
front_window() {
    windows | head -n 1
}
visible() {
    windows | grep -qxF "$1"
}
hidden() {
    ! visible "$1"
}
in_front() {
    [ "$(front_window)" = "$1" ]
}

fail() {
    echo "FAIL (weston, $mode, $size, $scenario): $*"
    shot failed
    echo "windows, front first:"
    windows | sed 's/^/  /'
    kill -0 "${game_pid:-0}" 2>/dev/null || echo "the game is not running"
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
    exit 1
}
expect_in_front() {
    wait_for 3 in_front "$1" || fail "expected \"$1\" in front"
}

start_screen "$size" || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
host=$DISPLAY
# No panel (a real desktop's panel would only move the windows down) and
# no on-screen keyboard popping up over the game's text boxes.
printf '[shell]\npanel-position=none\nlocking=false\n[input-method]\npath=\n' >"$work/weston.ini"
xwayland=()
[ "$mode" = xwayland ] && xwayland=(--xwayland)
weston --backend=x11-backend.so --width="$width" --height="$height" --use-pixman \
    --socket=tarvek --config="$work/weston.ini" --debug "${xwayland[@]}" >"$work/weston.log" 2>&1 &
pids+=($!)
export WAYLAND_DISPLAY=tarvek
wait_for 10 test -S "$XDG_RUNTIME_DIR/tarvek" || skip "weston did not start: $(tail -n 5 "$work/weston.log")"
if [ "$mode" = xwayland ]; then
    wait_for 10 grep -q 'xserver listening on display' "$work/weston.log" ||
        skip "weston's X server did not start: $(tail -n 5 "$work/weston.log")"
    game_display=$(grep -o 'listening on display :[0-9]*' "$work/weston.log" | grep -o ':[0-9]*$')
    game_env=(DISPLAY="$game_display" QT_QPA_PLATFORM=xcb)
else
    game_env=(QT_QPA_PLATFORM=wayland)
fi

env "${game_env[@]}" "${faked_time[@]}" "$game" "${game_args[@]}" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
wait_for 30 visible "$name_entry" || fail "the name entry window did not appear"
expect_in_front "$name_entry"

# weston takes the virtual screen's pointer and keyboard as its own: clicks
# and keys go there, as a player's would.
click_at() {
    xdotool mousemove --sync 1 1
    xdotool mousemove "$1" "$2" click 1
    sleep 1
}
press() {
    xdotool key "$@"
    sleep 0.3
}
# A corner of the full-screen start window, away from every window weston
# might place in front of it.
click_start_window() {
    visible "$start_window" || fail "the start window is not shown"
    click_at 40 $((height - 40))
}

# Help is opened with a click on its button where the button can be found:
# through weston's X server (the layout is drawn for 800 x 600 and scaled by
# the smaller ratio). Natively no program can tell where a window stands, so
# there it is opened by keyboard: Beginnen has the focus, Help comes after
# Stoppen. weston hands the keyboard to the start window some moment after
# the name entry has gone, and nothing outside tells when: a second is given.
open_help() {
    local id x y
    if [ "$mode" = native ]; then
        sleep 1
        press Tab Tab space
        return
    fi
    id=$(DISPLAY=$game_display xdotool search --onlyvisible --name "^$start_window\$" | head -n 1)
    read -r x y < <(DISPLAY=$game_display xwininfo -id "$id" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
    read -r x y < <(awk -v x="$x" -v y="$y" -v w="$width" -v h="$height" \
        'BEGIN { s = w / 800; if (h / 600 < s) s = h / 600; printf "%d %d", x + 749 * s + 0.5, y + 444 * s + 0.5 }')
    click_at "$x" "$y"
}

case "$scenario" in
names)
    click_start_window
    shot after-click
    expect_in_front "$name_entry"
    # The keys reach the name entry: both names are taken.
    xdotool type --delay 50 Anna
    press Return
    xdotool type --delay 50 Bram
    press Return
    wait_for 3 hidden "$name_entry" || fail "the names typed after the click did not reach the name entry"
    expect_in_front "$start_window"
    ;;
help)
    press Return
    press Return
    wait_for 3 hidden "$name_entry" || fail "Enter, Enter did not take the names"
    open_help
    wait_for 3 visible "$help_window" || fail "the help window did not open"
    expect_in_front "$help_window"
    click_start_window
    shot after-click
    expect_in_front "$help_window"
    press Return # Sluiten has the focus
    wait_for 3 hidden "$help_window" || fail "Enter after the click did not close the help window"
    expect_in_front "$start_window"
    ;;
winner)
    type_estimate() {
        xdotool type --delay 50 "$1"
        press Return
    }
    press Return
    press Return
    wait_for 3 hidden "$name_entry" || fail "Enter, Enter did not take the names"
    expect_in_front "$start_window"
    # weston hands the keyboard to the start window some moment after the
    # name entry has gone (see open_help); Beginnen has the focus.
    sleep 1
    press Return
    expect_in_front "$board"
    play_rounds_to_winner
    wait_for 20 visible "$winner_window" || fail "no winner after three rounds"
    expect_in_front "$winner_window"
    shot winner
    # A corner of the board, which covers the screen behind the winner.
    click_at 40 $((height - 40))
    shot after-click
    expect_in_front "$winner_window"
    press Return # OK
    wait_for 3 hidden "$winner_window" || fail "Enter after the click did not close the winner window"
    # OK shows the start window over the board, which stays usable behind
    # it. weston lets no program raise a window it already shows, so here
    # the start window stays behind the usable board (a known gap: under a
    # window manager it comes in front).
    visible "$start_window" || fail "the start window is not shown after the winner"
    visible "$board" || fail "the board is not shown after the winner"
    ;;
*) fail "unknown scenario" ;;
esac
echo "passed: weston, $mode, $size, $scenario"
