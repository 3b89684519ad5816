// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <system_error>

namespace kn::stats {

// Every file and folder the game makes belongs to whoever owns the folder it is made in,
// where the process may give it away: a game run by root in a player's folder (with sudo, or
// an administrator's HOME mix-up) must leave nothing there that the player cannot write.

// Makes the folder and any missing parents, each owned as its own parent is. Never makes the
// "Save" folder of a held game folder anew (see ReplacedSaveFolder). The error when one cannot
// be made, or when the path names something that is no folder.
std::error_code MakeFolders(const std::filesystem::path& folder);

// Gives a file just made (open as fd) to the owner and group of the folder it was made in.
void GiveToFolderOwner(int fd, const std::filesystem::path& folder);

}  // namespace kn::stats
