# `make package`: a Debian package of what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvek2000)
set(CPACK_PACKAGE_VENDOR "Tarvek schatten developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVEK_MAINTAINER}")
# An educational program: it installs to /usr/bin, where GNUInstallDirs puts
# programs and every user's PATH looks, not to /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARVEK_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom game for estimating angles")
# The synopsis comes from the summary; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarvek schatten teaches children to estimate the size of angles. The game
draws an angle, two players sharing one screen each estimate it in degrees,
and a red protractor measures it; the closer estimate scores more. The
first player to reach ${TARVEK_TARGET} points wins, or the target a school sets for
every computer in /etc/xdg/tarvek2000/tarvek2000.conf.

The interface is in Dutch or English, after the desktop's language. The
game can be started without any sound for a quiet classroom.")

# The libraries the program links come from dpkg-shlibdeps; what it only
# opens at run time is named here: the fonts its windows are designed in,
# the sound library it loads on the first beep, the bell sound it plays, and
# Qt's own translations, for Qt's texts (a text box's menu, the reasons in
# its messages) in the game's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wine, fonts-liberation2, fonts-dejavu-core, libcanberra0, sound-theme-freedesktop, qt6-translations-l10n")
# A Wayland desktop without X11 compatibility needs Qt's Wayland platform.
# No sound server is pulled in: where there is none the game rings the
# display's bell. A desktop that has PulseAudio or PipeWire already has this
# back-end, or gets it with the suggestion.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libcanberra-pulse")

include(CPack)
