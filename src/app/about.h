// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

#include "ui/error.h"

namespace kn::app {

// The program's name on the command line and its version, which the build takes from the
// project's one version number.
inline constexpr const char* kProgramName = "krestiki-noliki";
const char* Version();

inline constexpr const char* kCopyright = "2026 The Krestiki-noliki developers";

// "? -> О программе": what the game is, its version, its licence, where the player's files are
// kept (the Save folder of the game folder, or files_place where a skin names it: HelpText) and
// where its media come from.
ui::InfoText AboutText(const std::filesystem::path& game_folder,
                       const std::string& files_place = {});

}  // namespace kn::app
