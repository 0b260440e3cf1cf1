#!/usr/bin/env bash
# Installs the build into a folder inside the build tree, as a package would
# lay it out under /usr, and checks what lands there with the validators the
# desktops themselves use.
#   check-installed-files.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
root="$build/install-check"
share="$root/usr/share"
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

rm -rf "$root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

# The menu entry and the software-centre description: no error, no warning,
# and for the menu entry not even a hint (one main category, so menus list
# the game once).
desktop="$share/applications/$app_id.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net --no-color "$share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli validate"

# The entry starts the installed program by its name, with its own icon.
grep -qx "Exec=tarvek2000" "$desktop" || fail "Exec line of $desktop"
grep -qx "Icon=$app_id" "$desktop" || fail "Icon line of $desktop"
# No settings file of this machine is read: a pipe there would block.
answer=$(XDG_CONFIG_HOME="$root/nowhere" XDG_CONFIG_DIRS="$root/nowhere" \
  "$root/usr/bin/tarvek2000" --version) || fail "tarvek2000 --version"
[ "$answer" = "tarvek2000 $version" ] || fail "tarvek2000 --version said '$answer'"

# The icon: the drawing itself, and each rendering at its directory's size.
[ -s "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "icon $png: $(file "$png")"
done

# The manual pages, English and Dutch, format without a single warning.
for page in "$share/man/man6/tarvek2000.6.gz" "$share/man/nl/man6/tarvek2000.6.gz"; do
  warnings=$(zcat "$page" | preconv -e UTF-8 | groff -man -Tutf8 -ww -z 2>&1) \
    || fail "groff on $page"
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# The English translation lies where the installed program looks for it,
# and the installed program speaks English on an English desktop and Dutch
# on a Dutch one, or when told to.
qm="$share/tarvek2000/translations/tarvek2000_en.qm"
[ -s "$qm" ] || fail "translation $qm"
help_in() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" XDG_CONFIG_HOME="$root/nowhere" \
    XDG_CONFIG_DIRS="$root/nowhere" "$root/usr/bin/tarvek2000" "${@:2}" --help | head -n 1
}
[ "$(help_in en_GB.UTF-8)" = "Usage: tarvek2000 [options]" ] \
  || fail "English --help began '$(help_in en_GB.UTF-8)'"
[ "$(help_in nl_NL.UTF-8)" = "Gebruik: tarvek2000 [opties]" ] \
  || fail "Dutch --help began '$(help_in nl_NL.UTF-8)'"
[ "$(help_in en_GB.UTF-8 --taal nl)" = "Gebruik: tarvek2000 [opties]" ] \
  || fail "--taal nl on an English desktop began '$(help_in en_GB.UTF-8 --taal nl)'"

# Each manual page lists the settings and both settings files.
for page in "$share/man/man6/tarvek2000.6.gz" "$share/man/nl/man6/tarvek2000.6.gz"; do
  for word in '\-\-doel' '\-\-taal' '\-\-geluid' '\-\-verbergen' /etc/xdg/tarvek2000/tarvek2000.conf \
    '~/.config/tarvek2000/tarvek2000.conf'; do
    zgrep -qF -- "$word" "$page" || fail "$page does not mention $word"
  done
done

[ -s "$share/doc/tarvek2000/copyright" ] || fail "copyright file"

# The package, built as `make package` builds it: it brings no sound server
# onto a system (the game rings the display's bell without one), but the
# sound library and its sounds, and offers PulseAudio's back-end.
packages="$build/package-check"
rm -rf "$packages"
if (cd "$build" && cpack -G DEB -B "$packages" >"$build/package-check.log" 2>&1); then
  deb=$(ls "$packages"/*.deb)
  for field in Depends Recommends; do
    value=$(dpkg-deb -f "$deb" "$field")
    for server in pulseaudio pipewire pipewire-pulse wireplumber libcanberra-pulse; do
      grep -Eq "(^|[ ,|])$server([ ,(|]|$)" <<<"$value" && fail "$field brings $server: $value"
    done
  done
  for needed in libcanberra0 sound-theme-freedesktop qt6-translations-l10n; do
    dpkg-deb -f "$deb" Depends | grep -Eq "(^|[ ,])$needed([ ,(]|$)" || fail "Depends lacks $needed"
  done
  dpkg-deb -f "$deb" Suggests | grep -q libcanberra-pulse || fail "Suggests lacks libcanberra-pulse"
  rm -rf "$packages"
else
  fail "cpack: $(tail -n 5 "$build/package-check.log")"
fi
exit $failed
