#!/usr/bin/env bash
# Plays one round by keyboard on a virtual screen while a screen reader's
# view of the game is recorded over the accessibility bus (AT-SPI), and
# checks what a blind player is told, each thing once: whose turn it is
# before the box takes the focus, a refused estimate, the values Up gives,
# the round's result once counted, before the next round's button takes the
# focus, and the result again with its detail on Alt+H; that the sentences
# come without a role a screen reader would name first; and that the labels
# shown during the round read as showing to that screen reader.
#
# Usage: hear-a-round.sh GAME
# Exits 77 (skipped) where the accessibility bus cannot be started.
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIPPED: $*"
    exit 77
}
# Debian's Python, which has the AT-SPI bindings (not one first on PATH).
python=/usr/bin/python3
for tool in Xvfb xdotool openbox dbus-run-session dbus-send $python; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi2-core is not installed (scripts/setup.sh installs it)"
$python -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed (scripts/setup.sh installs it)"

# A session bus of its own, which the accessibility bus hangs off.
if [ -z "${TARVEK_HEAR_SESSION:-}" ]; then
    TARVEK_HEAR_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

source "$here/common.sh"
heard="$work/heard"

fail() {
    echo "FAIL (hear a round): $*"
    echo "what the screen reader received:"
    sed 's/^/  /' "$heard" 2>/dev/null
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
    exit 1
}
press() {
    xdotool key "$@"
    sleep 0.4
}

start_screen 1024x768 || skip "Xvfb did not start: $(cat "$work/xvfb.log")"

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
a11y_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
}
wait_for 10 a11y_bus || skip "the accessibility bus did not start: $(cat "$work/bus.log")"

$python "$here/listen.py" "$heard" 2>"$work/listen.log" &
listener=$!
pids+=($listener)
wait_for 10 grep -qx ready "$heard" || skip "no AT-SPI listener: $(cat "$work/listen.log")"

start_window_manager openbox || skip "openbox did not start: $(cat "$work/wm.log")"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" --stil >"$work/game.log" 2>&1 &
pids+=($!)
wait_for 10 xdotool search --onlyvisible --name "^ Vul je naam in en druk op ENTER\$" \
    || fail "the name entry window did not come up"
sleep 1

press Return # the default names
press Return
sleep 0.5
press Return # Beginnen
sleep 1
# A screen reader looks at the board before the round, while the result
# labels are hidden; it must not go on taking them as hidden once shown.
kill -USR1 "$listener"
wait_for 10 grep -qx "labels done" "$heard" || fail "the labels could not be read"
press space # Start: the first round
press Return # the box still holds its "0": refused
press ctrl+a
xdotool type --delay 50 45
press Return
press Up # player 2
press Up
press ctrl+a
xdotool type --delay 50 90
press Return
wait_for 20 grep -q "^says: Speler links [0-9]* punt" "$heard" || fail "the round's result was not said"
wait_for 5 grep -q "^focus: push button: volgende" "$heard" || fail "volgende did not take the focus"
press alt+h
wait_for 5 grep -q "^says: De hoek was" "$heard" || fail "Alt+H did not say the result again"
sleep 0.5
kill -USR1 "$listener"
dumped_twice() {
    [ "$(grep -cx "labels done" "$heard")" -eq 2 ]
}
wait_for 10 dumped_twice || fail "the labels could not be read again"
after_round=$(sed -n '/^labels done$/,$p' "$heard" | sed 1d)

instruction="Typ een hoek van 1 tot en met 180 graden en druk op Enter."
number="[0-9]+ gra(ad|den)"
points="[0-9]+ punten?"
expected=(
    "says: Speler links is aan de beurt"
    "says: Vul een hoek in van 1 tot en met 180 graden"
    "says: Speler rechts is aan de beurt"
    "says: 1"
    "says: 2"
)
result="^says: Speler links $points, totaal [0-9]+\\. Speler rechts $points, totaal [0-9]+\\.\$"
detail="^says: De hoek was $number\\. Speler links schatte 45 graden, verschil $number, $points, totaal [0-9]+\\. Speler rechts schatte 90 graden, verschil $number, $points, totaal [0-9]+\\.\$"
heard_lines=$(grep -E "^(says|focus): " "$heard")
for line in "${expected[@]}"; do
    [ "$(grep -cxF "$line" <<<"$heard_lines")" -eq 1 ] || fail "not said once: $line"
done
in_order=$(grep -xF -f <(printf '%s\n' "${expected[@]}") <<<"$heard_lines")
[ "$in_order" = "$(printf '%s\n' "${expected[@]}")" ] || fail "said in another order: $in_order"
# Whose turn it is comes before the box takes the focus, which says the
# instruction.
first() { grep -nxF "$1" <<<"$heard_lines" | head -n 1 | cut -d: -f1; }
for player in "Speler links" "Speler rechts"; do
    turn=$(first "says: $player is aan de beurt")
    box=$(first "focus: text: Schatting van $player: $instruction")
    [ -n "$box" ] || fail "the box of $player did not take the focus with its name and instruction"
    [ "$turn" -lt "$box" ] || fail "the turn of $player was said after the box took the focus"
done
# Then the result, the next round's button and, on Alt+H, the detail.
tail -n 3 <<<"$heard_lines" | sed -n 1p | grep -Eq "$result" \
    || fail "the result reads: $(tail -n 3 <<<"$heard_lines" | sed -n 1p)"
tail -n 3 <<<"$heard_lines" | sed -n 2p | grep -q "^focus: push button: volgende" \
    || fail "after the result came: $(tail -n 3 <<<"$heard_lines" | sed -n 2p)"
tail -n 1 <<<"$heard_lines" | grep -Eq "$detail" || fail "Alt+H said: $(tail -n 1 <<<"$heard_lines")"
# Said as part of a status bar, which a screen reader does not name first.
! grep -q "^notification outside a status bar" "$heard" || fail "a sentence is not in a status bar"

grep -qxF "window: frame: Tarvek schatten, speelbord" "$heard" || fail "the board was not activated as a frame"
# What the round showed reads as showing, through the screen reader's cache;
# each result caption says whose result it is, for a review by rows.
for label in "Gemeten hoek bij Speler links" "Geschatte hoek van Speler rechts" \
    "Verschil bij Speler links" "  45°" "  90°" "Speler links" "Speler rechts"; do
    grep -qxF "label: $label: showing=1 visible=1" <<<"$after_round" \
        || fail "label \"$label\" does not read as showing"
done
echo "what the screen reader received:"
sed 's/^/  /' "$heard"
echo "PASS (hear a round)"
