#!/usr/bin/env bash
# Random input for a bounded time on a virtual screen under a window manager:
# clicks anywhere (title bars and their buttons too), keys, typing, and the
# window manager's own commands (close, minimize, maximize, roll up, raise,
# a drag by the title bar). Fails on a crash, an error box, a sanitizer report
# (a game built by build-sanitized.sh), or a dead end: no window of the game
# on top with the keyboard for 10 seconds while it runs. A game that ends
# (Stoppen, closing the name entry) is started again.
#
# Usage: soak.sh GAME WINDOW_MANAGER WIDTHxHEIGHT SECONDS [SEED]
set -u
export QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 GTK_A11Y=none
game=$1 wm=$2 size=$3 seconds=$4 seed=${5:-17}
width=${size%x*}
height=${size#*x}
RANDOM=$seed

source "$(dirname "$0")/common.sh"

# A game built with AddressSanitizer and UBSan stops at its first report and
# writes it to its error output, which the game's log keeps (UBSan ignores
# log_path when it runs inside ASan, so a log file would miss its reports).
# Leaks are looked for each time the game ends by itself; leaks.supp lists
# the few of other libraries that are left alone.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/leaks.supp:print_suppressions=0"
sanitizer_report() {
    grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|: runtime error: ' "$work/game.log"
}

actions=0 exits=0
fail() {
    echo "FAIL (soak, $wm, $size, seed $seed, after $actions actions): $*"
    [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/soak-$wm-$size-$seed.png"
    echo "last actions:"
    tail -n 15 "$work/actions" | sed 's/^/  /'
    echo "windows, bottom first:"
    for id in $(stacking); do echo "  $(xdotool getwindowname "$id" 2>/dev/null)"; done
    echo "active: $(xdotool getactivewindow getwindowname 2>/dev/null)"
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
    exit 1
}

program_windows() {
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null
}

start_screen "$size" || fail "Xvfb did not start"
start_window_manager "$wm" || fail "$wm did not start: $(cat "$work/wm.log")"

# The soak judges the game, not the machine it runs on. Its ALSA has no
# configuration, so no device: the beeps ring the display's bell, as on a
# machine without a sound card, and no plugin is loaded. A desktop's default
# device may be a sound server's plugin (pipewire-alsa, GNOME's default),
# which without its server keeps 16,909 bytes in its globals and unloads
# itself before the leak check, so the report cannot even be suppressed by
# library: its frames belong to no module any more. And it plays on a
# session bus of its own, where no screen reader listens: a user's screen
# reader would be typed at by the random keys, and Qt's accessibility bridge
# keeps copies of key events still waiting for the reader at exit.
export ALSA_CONFIG_PATH=/dev/null
session_bus

start_game() {
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for 30 program_windows && return
    sanitizer_report && fail "a sanitizer report"
    fail "the game did not show a window"
}

# The window with the keyboard is the game's, and no window of the game
# stands above it.
usable() {
    local active top id
    active=$(xdotool getactivewindow 2>/dev/null) || return 1
    for id in $(stacking); do
        program_windows | grep -qx "$((id))" && top=$((id))
    done
    [ -n "${top:-}" ] && [ "$active" = "$top" ]
}

random_window() {
    local windows
    windows=($(program_windows))
    ((${#windows[@]})) && echo "${windows[RANDOM % ${#windows[@]}]}"
}

act() {
    local roll=$((RANDOM % 100)) x=$((RANDOM % width)) y=$((RANDOM % height)) id keys
    keys=(Return Return Return space Tab Escape Up Down alt+s alt+F4 9 0 BackSpace)
    if ((roll < 40)); then
        echo "click $x $y" >>"$work/actions"
        xdotool mousemove "$x" "$y" click 1
    elif ((roll < 65)); then
        local key=${keys[RANDOM % ${#keys[@]}]}
        echo "key $key" >>"$work/actions"
        xdotool key "$key"
    elif ((roll < 75)); then
        echo "type" >>"$work/actions"
        xdotool type --delay 30 "$((RANDOM % 200))"
    else
        id=$(random_window) || return
        [ -n "$id" ] || return
        case $((RANDOM % 6)) in
        0) echo "minimize" >>"$work/actions"; xdotool windowminimize "$id" ;;
        1) echo "maximize" >>"$work/actions"; wmctrl -i -r "$id" -b toggle,maximized_vert,maximized_horz ;;
        2) echo "roll up" >>"$work/actions"; wmctrl -i -r "$id" -b add,shaded ;;
        3) echo "raise" >>"$work/actions"; xdotool windowraise "$id" ;;
        4) echo "close" >>"$work/actions"; wmctrl -i -c "$id" ;;
        5)
            echo "drag" >>"$work/actions"
            local wx wy
            read -r wx wy < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
            xdotool mousemove "$((wx + 60))" "$((wy - 8))" mousedown 1 mousemove_relative 40 30 mouseup 1
            ;;
        esac
    fi
    ((actions++))
}

start_game
end=$((SECONDS + seconds))
last_usable=$SECONDS
while ((SECONDS < end)); do
    act
    sleep 0.$((2 + RANDOM % 4))
    if ! kill -0 "$game_pid" 2>/dev/null; then
        wait "$game_pid"
        rc=$?
        sanitizer_report && fail "a sanitizer report (exit code $rc)"
        ((rc == 0)) || fail "the game ended with exit code $rc"
        ((exits++))
        start_game
        last_usable=$SECONDS
        continue
    fi
    sanitizer_report && fail "a sanitizer report"
    if xdotool search --onlyvisible --name '^tarvek2000$' >/dev/null 2>&1; then
        fail "an error box appeared"
    fi
    if usable; then
        last_usable=$SECONDS
    elif ((SECONDS - last_usable >= 10)); then
        fail "no window of the game on top with the keyboard for 10 s"
    fi
done
sanitizer_report && fail "a sanitizer report"
echo "passed: soak, $wm, $size, $seconds s, seed $seed, $actions actions, $exits exits, no faults"
