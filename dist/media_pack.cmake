# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

find_program(BASH bash REQUIRED)

# kn_make_media_pack(COMMENT [OPTION]): the media pack is made at build time, and again only when
# its maker changes, with the maker's OPTION for the system it is for (none for the desktop,
# --windows, --web). Sets pack_stamp to the file that stands for the made pack.
function(kn_make_media_pack comment)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/media-pack.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${KN_BUILD_DATA_DIR}/Data base"
    COMMAND ${BASH} ${PROJECT_SOURCE_DIR}/tools/media/make-media-pack.sh ${ARGN}
            ${KN_BUILD_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/media/make-media-pack.sh
    COMMENT ${comment} VERBATIM)
  set(pack_stamp ${stamp} PARENT_SCOPE)
endfunction()
