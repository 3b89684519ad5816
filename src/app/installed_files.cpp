// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/installed_files.h"

namespace kn::app {

// The paths from the executable's folder come from the build, which knows the layout.
InstalledFiles::InstalledFiles(const std::filesystem::path& executable_folder)
    : data_folder_((executable_folder / KN_DATA_FROM_BIN).lexically_normal()),
      media_module_(
          (executable_folder / KN_MODULE_FROM_BIN / KN_MEDIA_MODULE_FILE).lexically_normal()) {}

}  // namespace kn::app
