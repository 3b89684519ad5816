# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make package: the Debian package of everything installed, built by make-deb.sh from a staged
# install. Here are the package's own control fields; the script adds those it finds out.
set(KN_PACKAGE_CONTROL ${PROJECT_BINARY_DIR}/package-control)
file(WRITE ${KN_PACKAGE_CONTROL}
  "Package: krestiki-noliki\n"
  "Version: ${PROJECT_VERSION}\n"
  "Maintainer: Krestiki-noliki developers <developers@krestikinoliki.org>\n"
  "Section: games\n"
  "Priority: optional\n"
  # Qt's Wayland platform is a plugin that no library links: without it a Wayland desktop runs
  # the game through XWayland, if at all.
  "Depends: qt6-wayland\n"
  # The media system's plugins are loaded at run time; without them the game is merely silent.
  # Without Qt's translations the dialogs' own words stay English.
  "Recommends: gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, "
  "gstreamer1.0-plugins-bad, gstreamer1.0-libav, timgm6mb-soundfont, qt6-translations-l10n\n"
  "Description: noughts and crosses against the computer\n"
  " The player plays the red nought, the computer the blue cross, at one of four\n"
  " levels. Every finished game goes into statistics per level, which can also be\n"
  " saved to and loaded from files of the player's own. Sound effects, background\n"
  " sound and short clips at the end of a game come with the game.\n"
  " The interface is in Russian.\n")

add_custom_target(deb
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/make-deb.sh ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}/package
  COMMENT "Making the Debian package" VERBATIM)
add_dependencies(deb krestiki-noliki kn_qt_media kn_media_pack kn_man_pages)
