#!/usr/bin/env bash
# Screenshots of every window, as a class sees them, at the screen sizes
# schools have and in both languages: the name entry with two long names,
# the start window, help, a scored round and the winner. For looking at a
# layout change side by side with the one before it.
#
# Usage: scripts/gallery.sh GAME OUTPUT_FOLDER [SIZE[@SCALE] ...]
#   SIZE: WIDTHxHEIGHT of the virtual screen; @SCALE sets QT_SCALE_FACTOR.
#   Default sizes: 1366x768 1280x800 1920x1080 3840x2160@2.
# Needs Xvfb, openbox, xdotool, ImageMagick's import and faketime, which
# holds every round's angle still so that the winner comes in three rounds.
set -u
game=$(realpath "$1")
out=$2
shift 2
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1366x768 1280x800 1920x1080 3840x2160@2)
mkdir -p "$out"

source "$(dirname "$0")/../tests/desktop/common.sh"
export QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 GTK_A11Y=none
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config-dirs"
unset LANGUAGE LC_ALL LC_MESSAGES

faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
left_name="Annemarie Vandenberg"
right_name="Willem-Alexander Bos"

press() {
    xdotool key "$@"
    sleep 0.5
}
estimate() {
    xdotool type --delay 60 "$1"
    press Return
}
shot() {
    sleep 1
    import -window root "$out/$tag-$1.png"
}

# One whole run on its own screen: names, start, help, a round, the winner.
# Every round's angle is 113 degrees; player 1 is exact each time.
play() {
    local size=$1 scale=$2 language=$3
    tag="$size${scale:+@$scale}-$language"
    rm -f "$work/display" # start_screen reads the new screen's number from it
    start_screen "$size" || { echo "Xvfb did not start for $size"; return 1; }
    start_window_manager openbox || { echo "openbox did not start"; return 1; }
    env LANG=nl_NL.UTF-8 ${scale:+QT_SCALE_FACTOR=$scale} \
        FAKETIME="2026-12-16 10:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime_library" \
        "$game" --doel 50 --taal "$language" >"$work/game-$tag.log" 2>&1 &
    game_pid=$!
    wait_for 30 xdotool search --onlyvisible --class tarvek2000 || echo "$tag: no window yet"
    sleep 2
    press ctrl+a
    xdotool type --delay 40 "$left_name"
    press Return
    press ctrl+a
    xdotool type --delay 40 "$right_name"
    shot 1-names
    press Return
    shot 2-start
    press Tab Tab Return # Help
    shot 3-help
    press Return # Sluiten
    press Return # Beginnen
    press Return # Start
    estimate 113
    estimate 50
    sleep 16 # the sweep and the count-up
    shot 4-round
    press Return # volgende
    estimate 50
    estimate 113
    sleep 16
    press Return
    estimate 113
    estimate 50
    sleep 16
    shot 5-winner
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    pids=()
    game_pid=
    echo "$tag done"
}

for entry in "${sizes[@]}"; do
    size=${entry%@*}
    scale=
    [ "$entry" != "$size" ] && scale=${entry#*@}
    for language in nl en; do
        play "$size" "$scale" "$language"
    done
done
