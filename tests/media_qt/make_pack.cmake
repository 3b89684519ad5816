# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the media pack for the playback tests: once, and again when its maker has changed.
if(EXISTS "${PACK}/stamp" AND "${PACK}/stamp" IS_NEWER_THAN "${SCRIPT}")
  return()
endif()
file(REMOVE_RECURSE "${PACK}")
execute_process(COMMAND "${SCRIPT}" "${PACK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the media pack could not be made (${result})")
endif()
file(TOUCH "${PACK}/stamp")
