# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles for 64-bit Windows with Debian's MinGW-w64. The posix-threads flavour of the
# compiler, because std::thread and std::mutex need it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KN_MINGW_TRIPLE}-windres)

# Headers and libraries only from the MinGW tree; programs (the build's tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${KN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and winpthread linked in, so that an exe needs only the DLLs that come
# with Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
