// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <system_error>

namespace kn::stats {

// Makes the folder and any missing parents, each owned as its own parent is (a game run by
// root in a player's folder leaves nothing there that the player cannot write). Never makes
// the "Save" folder of a held game folder anew (see ReplacedSaveFolder). The error when one
// cannot be made, or when the path names something that is no folder.
std::error_code MakeFolders(const std::filesystem::path& folder);

}  // namespace kn::stats
