#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  librsvg2-bin desktop-file-utils appstream groff-base file dpkg-dev
  qt6-base-dev qt6-base-private-dev qt6-tools-dev qt6-l10n-tools qt6-wayland libxcb1-dev libgtest-dev libcanberra-dev
  fonts-wine fonts-liberation2 fonts-dejavu-core sound-theme-freedesktop
  # Qt's own texts (a text box's menu, the reasons in messages) in Dutch.
  qt6-translations-l10n
  # The desktop tests: a virtual screen, the common window managers (xfwm4
  # keeps its settings through xfconf, kwin draws its frames with breeze, both
  # on a session bus), input, window-manager commands and screenshots.
  xvfb openbox metacity xfwm4 xfconf kwin-x11 kwin-style-breeze
  xdotool wmctrl x11-utils imagemagick
  # A match played to its end with a fixed angle: the time of day held still.
  faketime
  # ... and heard through the accessibility bus, as a screen reader hears it.
  dbus at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root:  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
