# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's icon at one size, as a PNG rendered at build time. The icon is drawn as SVG; the
# small sizes are drawn of their own, pixel by pixel, as scaling the large one blurs them.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(kn_icon_png size png)
  set(drawing ${PROJECT_SOURCE_DIR}/dist/${KN_DESKTOP_ID}-${size}.svg)
  if(NOT EXISTS ${drawing})
    set(drawing ${PROJECT_SOURCE_DIR}/dist/${KN_DESKTOP_ID}.svg)
  endif()
  get_filename_component(folder ${png} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${drawing}
    DEPENDS ${drawing} VERBATIM)
endfunction()
