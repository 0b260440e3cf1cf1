#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, and
# the web tier's browser driver from npm. Safe to run again: it only
# installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config
  librsvg2-bin desktop-file-utils appstream groff-base file dpkg-dev
  qt6-base-dev qt6-base-private-dev qt6-tools-dev qt6-l10n-tools qt6-wayland libxcb1-dev libgtest-dev libcanberra-dev
  fonts-wine fonts-liberation2 fonts-dejavu-core sound-theme-freedesktop
  # The web page carries those fonts cut down to the characters it shows.
  python3-fonttools
  # Qt's own texts (a text box's menu, the reasons in messages) in Dutch.
  qt6-translations-l10n
  # The desktop tests: a virtual screen, the common window managers (xfwm4
  # keeps its settings through xfconf, kwin draws its frames with breeze, both
  # on a session bus), input, window-manager commands and screenshots.
  xvfb openbox metacity xfwm4 xfconf kwin-x11 kwin-style-breeze
  xdotool wmctrl x11-utils imagemagick
  # A Wayland compositor nested on the virtual screen, with its X server.
  weston xwayland
  # A match played to its end with a fixed angle: the time of day held still.
  faketime
  # ... and heard through the accessibility bus, as a screen reader hears it.
  dbus at-spi2-core python3-pyatspi
  # The web page (Emscripten), and its tests in headless Chromium and in
  # WebKitGTK, the engine of the iPad's browsers, through its WebDriver on a
  # virtual screen (xvfb-run needs xauth); WebKitGTK plays the page's sound
  # through GStreamer.
  emscripten chromium webkit2gtk-driver xauth gstreamer1.0-plugins-base gstreamer1.0-plugins-good
)
# Node and npm drive the browsers; a node that did not come from Debian (and
# brings its own npm) is used as it is.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run as root:  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# puppeteer-core, at the version of the lock file, into tests/web/node_modules
# (ignored by git), without the browser it would otherwise download: the
# tests drive Debian's chromium. A copy of the lock file marks what is there.
web=tests/web
if ! cmp -s "$web/package-lock.json" "$web/node_modules/.installed-lock.json"; then
  echo "Installing puppeteer-core from npm into $web/node_modules"
  (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  cp "$web/package-lock.json" "$web/node_modules/.installed-lock.json"
fi
