# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make package: a Debian package of everything installed, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME krestiki-noliki)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses against the computer")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The player plays the red nought, the computer the blue cross, at one of four\n"
  "levels. Every finished game goes into statistics per level, which can also be\n"
  "saved to and loaded from files of the player's own. Sound effects, background\n"
  "sound and short clips at the end of a game come with the game.\n"
  "The interface is in Russian.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Krestiki-noliki developers <developers@krestikinoliki.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program and its module link, as dpkg-shlibdeps finds them; the media
# system's plugins are loaded at run time, and without them the game is merely silent. Without
# Qt's translations the dialogs' own words stay English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform is a plugin that no library links: without it a Wayland desktop runs
# the game through XWayland, if at all.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-libav, timgm6mb-soundfont, qt6-translations-l10n")
include(CPack)
