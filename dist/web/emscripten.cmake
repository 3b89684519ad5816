# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles for the browser (WebAssembly) with Debian's Emscripten, as emcmake would.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Its linker runs its JavaScript optimiser on Node.js with Debian's Node modules (acorn); a
# Node.js packaged elsewhere does not look in their folder by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
