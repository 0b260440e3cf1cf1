#!/usr/bin/env bash
# Plays the real game on a virtual screen under a real window manager, as a
# child would with mouse and keyboard, and checks that the window the
# players must use stays in front and keeps the keyboard whatever they click.
#
# Usage: play-on-desktop.sh GAME WINDOW_MANAGER WIDTHxHEIGHT SCENARIO
#   WINDOW_MANAGER: openbox or metacity
#   SCENARIO: names, help or match
set -u
export QT_QPA_PLATFORM=xcb
# The windows are found by their Dutch titles: the game speaks Dutch here
# whatever the desktop's language, and reads no settings file of the machine.
export LANG=nl_NL.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
game=$1 wm=$2 size=$3 scenario=$4
width=${size%x*}
height=${size#*x}

name_entry=" Vul je naam in en druk op ENTER"
start_window=" Tarvek Schatten"
help_window=" Tarvek - Help"
board=" Tarvek schatten"

work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config-dirs"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# With SHOTS set to a folder, screenshots of the steps are kept there.
shot() {
    [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/$wm-$size-$scenario-$1.png"
}

fail() {
    echo "FAIL ($wm, $size, $scenario): $*"
    shot failed
    echo "windows, bottom first:"
    for id in $(stacking); do echo "  $(xdotool getwindowname "$id" 2>/dev/null)"; done
    echo "active: $(active_window)"
    kill -0 "${game_pid:-0}" 2>/dev/null || echo "the game is not running"
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'
}
active_window() {
    xdotool getactivewindow getwindowname 2>/dev/null
}
front_window() {
    local top
    top=$(stacking | awk '{print $NF}')
    [ -n "$top" ] && xdotool getwindowname "$top" 2>/dev/null
}
visible() {
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}
hidden() {
    ! visible "$1"
}
in_front() {
    [ "$(active_window)" = "$1" ] && [ "$(front_window)" = "$1" ]
}
expect_in_front() {
    wait_for 3 in_front "$1" || fail "expected \"$1\" in front with the keyboard"
}

# The layout is drawn for 800 x 600 and scaled by the smaller ratio.
scale() {
    awk -v v="$1" -v w="$width" -v h="$height" \
        'BEGIN { s = w / 800; if (h / 600 < s) s = h / 600; printf "%d", v * s + 0.5 }'
}
# A point given in the layout of a window's client area, on the screen.
client_point() {
    local id origin
    id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
    origin=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
    set -- $origin "$2" "$3"
    echo $(($1 + $(scale "$3"))) $(($2 + $(scale "$4")))
}
click_at() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.4
}
click_in() {
    click_at $(client_point "$1" "$2" "$3")
}
press() {
    xdotool key "$@"
    sleep 0.3
}
type_estimate() {
    xdotool type --delay 50 "$1"
    press Return
}
# A checksum of a rectangle of the screen, given in the board's layout.
board_snapshot() {
    local x y
    read -r x y < <(client_point "$board" "$1" "$2")
    import -window root -crop "$(scale "$3")x$(scale "$4")+$x+$y" +repage -depth 8 rgb:- | md5sum
}

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work"

case "$wm" in
openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
metacity) metacity --replace --sm-disable >"$work/wm.log" 2>&1 & ;;
*) fail "unknown window manager" ;;
esac
pids+=($!)
wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK || fail "$wm did not start: $(cat "$work/wm.log")"
# The window manager announces itself before it is ready to frame windows.
sleep 1

"$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
wait_for 30 visible "$name_entry" || fail "the name entry window did not appear"
expect_in_front "$name_entry"

enter_names() {
    press Return
    press Return
    wait_for 3 hidden "$name_entry" || fail "Enter, Enter did not take the names"
    expect_in_front "$start_window"
}

case "$scenario" in
names)
    # The disabled start window fills the screen behind the name entry.
    click_at $((width - 40)) 60
    expect_in_front "$name_entry"
    # Some window managers offer a minimize button on every window.
    for window in "$start_window" "$name_entry"; do
        xdotool search --onlyvisible --name "^$window\$" windowminimize
        sleep 0.5
    done
    wait_for 3 visible "$start_window" || fail "the minimized start window did not come back"
    expect_in_front "$name_entry"
    enter_names
    ;;
help)
    enter_names
    click_in "$start_window" 749 444 # Help
    expect_in_front "$help_window"
    # The designed client area is whole: the frame comes on top of it.
    client_height=$(xwininfo -id "$(xdotool search --onlyvisible --name "^$help_window\$" | head -n 1)" |
        awk '/^ *Height:/ {print $2}')
    ((client_height >= $(scale 351))) || fail "the help window's client area is $client_height high"
    click_at 20 $((height - 60))
    expect_in_front "$help_window"
    press Return # Sluiten has the focus
    wait_for 3 hidden "$help_window" || fail "Enter did not close the help window"
    expect_in_front "$start_window"
    ;;
match)
    enter_names
    click_in "$start_window" 749 484 # Beginnen
    expect_in_front "$board"
    # Both players estimate 90 in every round, so the estimate lines of a
    # round that is left alone look the same as those of one that is not.
    press Return # Start
    type_estimate 90
    type_estimate 90
    sleep 16 # the sweep and the count-up
    shot round1
    before=$(board_snapshot 30 116 150 22)$(board_snapshot 630 116 150 22)
    press Return # volgende
    type_estimate 90
    type_estimate 90
    # During the sweep: beside the board (where the start window shows on a
    # wide screen), Enter, and where Beginnen is.
    click_at $((width - 20)) $((height / 2))
    press Return
    click_in "$start_window" 749 484
    expect_in_front "$board"
    sleep 16
    shot round2
    after=$(board_snapshot 30 116 150 22)$(board_snapshot 630 116 150 22)
    expect_in_front "$board"
    [ "$before" = "$after" ] || fail "the estimates shown after the round changed: the match was restarted"
    ;;
*) fail "unknown scenario" ;;
esac

if xdotool search --onlyvisible --name '^tarvek2000$' >/dev/null 2>&1; then
    fail "an error box appeared"
fi
echo "passed: $wm, $size, $scenario"
