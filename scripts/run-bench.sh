#!/usr/bin/env bash
# Runs the benchmarks built in the given build folder, each measuring the
# game side by side with a reference program in one run, and then the web
# page's figures when a web build folder is given (bench/WebBench.mjs). They
# print figures and never fail the build.
#
# Under Xvfb (started here on a free display from :90 up, with a 1024 x 768
# and a 1920 x 1080 screen, stopped at the end) when it is installed,
# otherwise on Qt's offscreen platform. BENCH_STARTUP_PAIRS and
# BENCH_PAIRS change how many alternating pairs are run.
set -u
build=$(cd "${1:-build}" && pwd)
web=${2:-}
startupPairs=${BENCH_STARTUP_PAIRS:-25}
pairs=${BENCH_PAIRS:-5}

scratch=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$scratch

# Sets up the environment for one screen: "0" (1024 x 768) or "1" (1920 x 1080).
use_screen() {
  if [ -n "$xvfb" ]; then
    export DISPLAY=":$display.$1" QT_QPA_PLATFORM=xcb
  else
    export QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen$1.json"
  fi
}

if command -v Xvfb >/dev/null && [ -z "${BENCH_OFFSCREEN:-}" ]; then
  # A display of its own, away from the low numbers a desktop or a test
  # session would take.
  for n in $(seq 90 99); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -nolisten tcp -screen 0 1024x768x24 -screen 1 1920x1080x24 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      sleep 0.05
    done
    if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb" 2>/dev/null; then
      display=$n
      break
    fi
    kill "$xvfb" 2>/dev/null
    xvfb=
  done
fi
for screen in 0:1024:768 1:1920:1080; do
  IFS=: read -r n w h <<<"$screen"
  printf '{"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [{"name": "S", "x": 0, "y": 0, "width": %d, "height": %d, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}\n' \
    "$w" "$h" >"$scratch/screen$n.json"
done
if [ -n "$xvfb" ]; then
  echo "Xvfb on display :$display, no window manager"
else
  echo "no Xvfb: Qt's offscreen platform"
fi

use_screen 0
# Start-up as on a bare server, with no session bus (whatever bus the shell
# running this has), and as on a desktop, where every program finds one: Qt
# connects to it at start-up to look for the accessibility bus. Both the
# game and the reference run under the same bus, a fresh one of their own.
startup() {
  local reference=$1
  echo "== start-up at 1024 x 768, no session bus: the game against $reference, $startupPairs pairs"
  env -u DBUS_SESSION_BUS_ADDRESS "$build/bench/StartupBench" "$startupPairs" 2 "$build/tarvek2000" "$build/bench/$reference"
  if command -v dbus-run-session >/dev/null; then
    echo "== start-up at 1024 x 768, a session bus: the game against $reference, $startupPairs pairs"
    dbus-run-session -- "$build/bench/StartupBench" "$startupPairs" 2 "$build/tarvek2000" "$build/bench/$reference" 2>"$scratch/bus.err"
    grep -v -e 'fd limit' -e '^$' "$scratch/bus.err" >&2
  else
    echo "== start-up with a session bus: skipped, dbus-run-session is missing (Debian package dbus)"
  fi
}
startup MinimalQt
# MinimalQt shows no text and so never starts the font system, which any
# window with a caption needs; this reference pays for that and nothing more.
startup MinimalQtWithText

echo "== play at 1024 x 768, $pairs pairs"
"$build/bench/PlayBench" "$pairs" beep countup sweep 2>"$scratch/play0.err"
grep -v -e '^ALSA' -e '^$' "$scratch/play0.err" >&2

use_screen 1
echo "== play at 1920 x 1080, $pairs pairs"
"$build/bench/PlayBench" "$pairs" sweep 2>"$scratch/play1.err"
grep -v -e '^ALSA' -e '^$' "$scratch/play1.err" >&2

# The web page in headless Chromium, beside the figures above: a round there
# is the sweep and the count-up here.
if [ -n "$web" ]; then
  page="$web/tarvek2000.html"
  if [ -f "$page" ] && [ -d "$(dirname "$0")/../tests/web/node_modules" ]; then
    node "$(dirname "$0")/../bench/WebBench.mjs" "$page" "${BENCH_WEB_RUNS:-9}" || echo "the web benchmark failed"
  else
    echo "== no web page at $page, or no puppeteer-core (scripts/setup.sh): web figures left out"
  fi
fi
exit 0
