#!/usr/bin/env bash
# Plays the real game on a virtual screen under a real window manager, as a
# child would with mouse and keyboard, and checks that the window the
# players must use stays in front and keeps the keyboard whatever they click.
#
# Usage: play-on-desktop.sh GAME WINDOW_MANAGER WIDTHxHEIGHT SCENARIO
#   WINDOW_MANAGER: openbox, metacity, xfwm4 or kwin
#   WIDTHxHEIGHT may end in @SCALE (see below)
#   SCENARIO: names, help, match, bounds (every window's outer bounds,
#   and the window in use brought back after a raise of the start window
#   and after a roll-up), winner (a short match played to its winner,
#   with a raise and a roll-up during a sweep and under the winner window,
#   then help opened again: every window's outer bounds), or pointer (a
#   round by pointer alone)
set -u
export QT_QPA_PLATFORM=xcb
# The windows are found by their Dutch titles: the game speaks Dutch here
# whatever the desktop's language, and reads no settings file of the machine.
export LANG=nl_NL.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
game=$1 wm=$2 size=$3 scenario=$4
# WIDTHxHEIGHT@SCALE: a screen of that many device pixels, on which the game
# runs with QT_SCALE_FACTOR=SCALE, as on a 4K board at 200 %.
if [[ $size == *@* ]]; then
    export QT_SCALE_FACTOR=${size#*@}
    size=${size%@*}
fi
width=${size%x*}
height=${size#*x}

name_entry=" Vul je naam in en druk op ENTER"
start_window=" Tarvek Schatten"
help_window=" Tarvek - Help"
board=" Tarvek schatten"
winner_window=" Winnaar"

# The winner scenario plays a match whose every round draws the same angle:
# the game seeds its generator from the time of day, which libfaketime holds
# still (the timers run on the monotonic clock, which goes on).
game_env=()
game_args=()
if [ "$scenario" = winner ]; then
    faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
    if [ ! -e "$faketime_library" ]; then
        echo "SKIPPED: $faketime_library is missing (Debian package faketime)"
        exit 77
    fi
    game_env=(FAKETIME="2026-12-16 10:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime_library")
    # Three exact estimates reach the target.
    game_args=(--doel 50)
fi

source "$(dirname "$0")/common.sh"
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config-dirs"
# The desktop's accessibility bus is not wanted here.
export NO_AT_BRIDGE=1 GTK_A11Y=none

# With SHOTS set to a folder, screenshots of the steps are kept there.
shot() {
    [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/$wm-$size-$scenario-$1.png"
}

fail() {
    echo "FAIL ($wm, $size, $scenario): $*"
    shot failed
    echo "windows, bottom first:"
    for id in $(stacking); do
        echo "  $(xdotool getwindowname "$id" 2>/dev/null): $(outer_bounds_of "$id")$(
            xprop -id "$id" _NET_WM_STATE | grep -o ' _NET_WM_STATE_[A-Z_]*' | tr -d '\n')"
    done
    echo "active: $(active_window)"
    kill -0 "${game_pid:-0}" 2>/dev/null || echo "the game is not running"
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
    exit 1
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

# A window's frame, as the window manager tells it: left right top bottom.
frame_of() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //; s/,//gp'
}
# A window's outer bounds: left top width height.
outer_bounds_of() {
    local x y w h l r t b
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')
    read -r l r t b < <(frame_of "$1")
    echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}
window_id() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "$1" ] && echo "$id" && return
    done
}
bounds_are() {
    local window=$1
    shift
    [ "$(outer_bounds_of "$(window_id "$window")")" = "$*" ]
}
expect_bounds() {
    local window=$1 actual
    shift
    wait_for 3 bounds_are "$window" "$@"
    actual=$(outer_bounds_of "$(window_id "$window")")
    echo "bounds: $wm $size \"$window\": $actual (table: $*)"
    [ "$actual" = "$*" ] && return
    fail "\"$window\" stands at $actual instead of $*"
}
# The layout's scale, by the smaller ratio, and its rounding: the nearest
# whole number, an exact half to the even one.
scale_exact() {
    local n=$(($1 * width)) d=800 q r
    if ((height * 800 < width * 600)); then n=$(($1 * height)) d=600; fi
    q=$((n / d)) r=$((n % d))
    if ((2 * r > d || (2 * r == d && q % 2 == 1))); then q=$((q + 1)); fi
    echo $q
}
# Where the windows that cover the screen go: the work area the window
# manager reports, or the screen less 25 pixels.
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //; s/,//gp' | awk '{print $1, $2, $3, $4}')
    echo "${area:-0 0 $width $((height - 25))}"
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
# Whether the screen is wider than 4:3: the side windows are then laid out
# for its width.
wide_screen() {
    ((height * 800 < width * 600))
}
# One of the start window's buttons (Help at 444, Beginnen at 484 in the
# layout), clicked in its middle. On a wide screen the buttons' column
# stands at its share of the window's width.
click_start_button() {
    local x y client_width left
    read -r x y client_width < <(xwininfo -id "$(window_id "$start_window")" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /^ *Width:/ {w=$2} END {print x, y, w}')
    left=$(scale 712)
    if wide_screen; then left=$(((712 * client_width + 396) / 792)); fi
    click_at $((x + left + $(scale 37))) $((y + $(scale "$1")))
}
# A window whose middle stands within 1 % of the screen's middle, across.
expect_centred() {
    local left top w h
    read -r left top w h < <(outer_bounds_of "$(window_id "$1")")
    echo "bounds: $wm $size \"$1\": $left $top $w $h (centred)"
    local off=$((2 * left + w - width))
    ((${off#-} <= width / 50)) || fail "\"$1\" stands $((off / 2)) pixels off the screen's middle"
}
press() {
    xdotool key "$@"
    sleep 0.3
}
type_estimate() {
    xdotool type --delay 50 "$1"
    press Return
}
# A point of the board's layout, which stands in the middle of a board
# wider than 4:3 (the board covers the work area).
board_point() {
    local x y area_width left
    area_width=$(work_area | awk '{print $3}')
    left=$((area_width / 2 - $(scale_exact 400)))
    read -r x y < <(client_point "$board" "$1" "$2")
    echo $((x + (left > 0 ? left : 0))) "$y"
}
click_board() {
    click_at $(board_point "$1" "$2")
}
# A checksum of a rectangle of the screen, given in the board's layout.
board_snapshot() {
    local x y
    read -r x y < <(board_point "$1" "$2")
    import -window root -crop "$(scale "$3")x$(scale "$4")+$x+$y" +repage -depth 8 rgb:- | md5sum
}

start_screen "$size" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
start_window_manager "$wm" || fail "$wm did not start: $(cat "$work/wm.log")"

env "${game_env[@]}" "$game" "${game_args[@]}" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
wait_for 30 visible "$name_entry" || fail "the name entry window did not appear"
expect_in_front "$name_entry"
# The frame the name entry was designed with; help's design size has the
# same. The game asks the window manager for it. A window manager that does
# not answer (kwin) leaves the designs without a frame: their client areas
# are scaled and the frame, learned once a window is framed, comes around
# them unscaled.
answers_frame_request=false
xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS && answers_frame_request=true
read -r frame_left frame_right frame_top frame_bottom < <(frame_of "$(window_id "$name_entry")")
frame_width=$((${frame_left:-0} + ${frame_right:-0}))
frame_height=$((${frame_top:-0} + ${frame_bottom:-0}))
# The table's outer size of a window designed with the given client size.
designed_width() {
    if $answers_frame_request; then
        scale_exact $(($1 + frame_width))
    else
        echo $(($(scale_exact "$1") + frame_width))
    fi
}
designed_height() {
    if $answers_frame_request; then
        scale_exact $(($1 + frame_height))
    else
        echo $(($(scale_exact "$1") + frame_height))
    fi
}
# The designed client area is whole: the frame comes on top of it.
expect_whole_client_area() {
    local client_width client_height
    read -r client_width client_height < <(xwininfo -id "$(window_id "$1")" |
        awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')
    ((client_width >= $(scale "$2") && client_height >= $(scale "$3"))) ||
        fail "the client area of \"$1\" is $client_width x $client_height"
}

enter_names() {
    press Return
    press Return
    wait_for 3 hidden "$name_entry" || fail "Enter, Enter did not take the names"
    expect_in_front "$start_window"
}

# Something puts the start window on top, or rolls a window up: the window
# in use comes back on top with the keyboard, unrolled.
disturb() {
    local in_use=$1 start
    start=$(window_id "$start_window")
    xdotool windowraise "$start"
    expect_in_front "$in_use"
    for window in "$start_window" "$in_use"; do
        wmctrl -i -r "$(window_id "$window")" -b add,shaded
        sleep 0.5
        wait_for 3 in_front "$in_use" || fail "after \"$window\" was rolled up, \"$in_use\" is not in front"
        if xprop -id "$(window_id "$window")" _NET_WM_STATE | grep -q SHADED; then
            fail "\"$window\" stays rolled up"
        fi
    done
}

case "$scenario" in
bounds)
    if wide_screen; then
        expect_centred "$name_entry"
    else
        expect_bounds "$name_entry" "$(scale_exact 13)" "$(scale_exact 345)" \
            "$(designed_width 444)" "$(designed_height 164)"
        expect_whole_client_area "$name_entry" 444 164
    fi
    expect_bounds "$start_window" $(work_area)
    disturb "$name_entry"
    enter_names
    disturb "$start_window"
    expect_bounds "$start_window" $(work_area)
    click_start_button 444 # Help
    expect_in_front "$help_window"
    if wide_screen; then
        expect_centred "$help_window"
    else
        expect_bounds "$help_window" "$(scale_exact 178)" "$(scale_exact 93)" \
            "$(designed_width 477)" "$(designed_height 351)"
    fi
    expect_whole_client_area "$help_window" 477 351
    shot help
    disturb "$help_window"
    press Return
    wait_for 3 hidden "$help_window" || fail "Enter did not close the help window"
    expect_in_front "$start_window"
    click_start_button 484 # Beginnen
    expect_in_front "$board"
    expect_bounds "$board" $(work_area)
    disturb "$board"
    shot board
    ;;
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
    click_start_button 444 # Help
    expect_in_front "$help_window"
    expect_whole_client_area "$help_window" 477 351
    click_at 20 $((height - 60))
    expect_in_front "$help_window"
    press Return # Sluiten has the focus
    wait_for 3 hidden "$help_window" || fail "Enter did not close the help window"
    expect_in_front "$start_window"
    ;;
match)
    enter_names
    click_start_button 484 # Beginnen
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
    click_start_button 484
    expect_in_front "$board"
    sleep 16
    shot round2
    after=$(board_snapshot 30 116 150 22)$(board_snapshot 630 116 150 22)
    expect_in_front "$board"
    [ "$before" = "$after" ] || fail "the estimates shown after the round changed: the match was restarted"
    ;;
pointer)
    # A round on a touch board, by pointer alone: an arrow held down, a
    # slider's thumb dragged, OK tapped.
    enter_names
    click_start_button 484 # Beginnen
    expect_in_front "$board"
    click_board 365 496 # Start
    expect_in_front "$board"
    slider1=(56 464 180 33)
    click_board 110 429 # player 1's up arrow, once: 1
    once=$(board_snapshot "${slider1[@]}")
    read -r x y < <(board_point 110 429)
    xdotool mousemove "$x" "$y" mousedown 1
    sleep 1.5
    xdotool mouseup 1
    sleep 0.3
    click_board 110 440 # down once: back to 1 only if the hold stepped once
    shot held
    [ "$(board_snapshot "${slider1[@]}")" != "$once" ] || fail "holding the arrow stepped no more than a click"
    click_board 187 436 # player 1's OK
    # Player 2 drags the thumb of the slider from 0 to about 90.
    read -r x y < <(board_point 519 477)
    xdotool mousemove "$x" "$y" mousedown 1
    sleep 0.2
    for step in 1 2 3 4 5; do
        xdotool mousemove $((x + step * $(scale 17))) "$y"
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.3
    results=(30 80 150 80)
    blank=$(board_snapshot "${results[@]}")
    click_board 641 436 # player 2's OK
    sleep 16 # the sweep and the count-up
    shot scored
    expect_in_front "$board"
    [ "$(board_snapshot "${results[@]}")" != "$blank" ] || fail "no result shows: the round was not played"
    ;;
winner)
    help_bounds="$(scale_exact 178) $(scale_exact 93) $(designed_width 477) $(designed_height 351)"
    open_and_close_help() {
        click_start_button 444 # Help
        expect_in_front "$help_window"
        if wide_screen; then
            expect_centred "$help_window"
        else
            expect_bounds "$help_window" $help_bounds
        fi
        press Return # Sluiten
        wait_for 3 hidden "$help_window" || fail "Enter did not close the help window"
        expect_in_front "$start_window"
    }
    enter_names
    open_and_close_help
    click_start_button 484 # Beginnen
    expect_in_front "$board"
    # Disturbed while the protractor sweeps: the round goes on and ends as
    # before.
    play_rounds_to_winner disturb "$board"
    wait_for 20 visible "$winner_window"
    visible "$winner_window" || fail "no winner after three rounds"
    expect_in_front "$winner_window"
    shot winner
    disturb "$winner_window"
    winner_width=$(scale_exact 544) winner_height=$(scale_exact 172)
    expect_bounds "$winner_window" $(((width - winner_width) / 2)) $(((height - winner_height) / 2)) \
        "$winner_width" "$winner_height"
    press Return # OK
    wait_for 3 hidden "$winner_window" || fail "Enter did not close the winner window"
    expect_in_front "$start_window"
    open_and_close_help
    open_and_close_help
    ;;
*) fail "unknown scenario" ;;
esac

if xdotool search --onlyvisible --name '^tarvek2000$' >/dev/null 2>&1; then
    fail "an error box appeared"
fi
echo "passed: $wm, $size, $scenario"
