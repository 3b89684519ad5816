# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release build is hardened as Debian hardens its packages: with the flags dpkg-buildflags
# gives for hardening=+all. Its "-g -O2" are left out: the release build keeps its own
# optimisation, and the package ships no debug symbols. Its -ffile-prefix-map, taken in the
# source folder, keeps the folder the game was built in out of the binaries.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (Debian package dpkg-dev) is missing: the release build "
                  "is not hardened")
  return()
endif()

function(kn_debian_flags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
kn_debian_flags(CPPFLAGS cppflags)
kn_debian_flags(CXXFLAGS cxxflags)
kn_debian_flags(LDFLAGS ldflags)
# Stack clash and control-flow protection belong to hardening=+all from dpkg 1.22 on; older
# versions, like Debian 12's, leave them out, so they are added here.
foreach(flag -fstack-clash-protection -fcf-protection)
  if(NOT flag IN_LIST cxxflags)
    list(APPEND cxxflags ${flag})
  endif()
endforeach()
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
