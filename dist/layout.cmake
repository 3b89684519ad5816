# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the game's files go when installed, and where the build tree keeps them.
include(GNUInstallDirs)

# The launcher's name, which also names the metainfo and the icon.
set(KN_DESKTOP_ID org.krestikinoliki.krestikinoliki)

# The media module and the data (media pack, statistics template) are private to the game.
set(KN_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/krestiki-noliki)
set(KN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/krestiki-noliki)

# The game finds them relative to its executable, so an installed tree works wherever it lies.
# On Windows the game is one folder: the exe with its data beside it, the same whether
# installed, unzipped or built (build/windows itself).
if(WIN32)
  set(KN_MODULE_FROM_BIN .)
  set(KN_DATA_FROM_BIN .)
  set(KN_BUILD_BIN_DIR ${PROJECT_BINARY_DIR})
elseif(EMSCRIPTEN)
  # In the browser the game is one site: the page with its data beside it, in build/web/ of the
  # source folder, which is what a server serves (make web-run).
  set(KN_WEB_SITE_DIR ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Where the browser's site is made")
  set(KN_MODULE_FROM_BIN .)
  set(KN_DATA_FROM_BIN .)
  set(KN_BUILD_BIN_DIR ${KN_WEB_SITE_DIR})
else()
  file(RELATIVE_PATH KN_MODULE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_LIBDIR}/krestiki-noliki)
  file(RELATIVE_PATH KN_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_DATADIR}/krestiki-noliki)
  # The build tree keeps the same layout around the executable's folder (src/app), so the game
  # runs from the build tree just as it runs installed.
  set(KN_BUILD_BIN_DIR ${PROJECT_BINARY_DIR}/src/app)
endif()
cmake_path(ABSOLUTE_PATH KN_MODULE_FROM_BIN BASE_DIRECTORY ${KN_BUILD_BIN_DIR} NORMALIZE
           OUTPUT_VARIABLE KN_BUILD_MODULE_DIR)
cmake_path(ABSOLUTE_PATH KN_DATA_FROM_BIN BASE_DIRECTORY ${KN_BUILD_BIN_DIR} NORMALIZE
           OUTPUT_VARIABLE KN_BUILD_DATA_DIR)
