# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# No GoogleTest for Windows or the browser comes packaged, so those builds compile it from the
# sources that Debian's package googletest ships, with the game's compiler and flags.
set(KN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${KN_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${KN_GOOGLETEST_SOURCE} (Debian package googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "The tests use GoogleTest alone")
set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest is only built for the tests")
add_subdirectory(${KN_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

