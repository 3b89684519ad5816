// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace kn::app {

// The per-user folders the environment names, in UTF-8; empty when unset.
struct UserFolders {
  std::string xdg_data_home;
  std::string home;
  std::string app_data = {};  // Windows' %APPDATA%
  static UserFolders FromEnvironment();
};

// The game folder holds the statistics ("Save") and the player's own media ("Data base").
// It is the working directory when that holds a "Save" folder: the portable layout, a folder
// that goes wherever the player takes it. Otherwise it is the player's own folder,
// $XDG_DATA_HOME/krestiki-noliki (by default ~/.local/share/krestiki-noliki), or on Windows
// %APPDATA%\krestiki-noliki, so that a game started from a launcher or a shortcut never writes
// into whatever folder it happened to start in. Throws ui::Error when no folder of the
// player's is known.
std::filesystem::path ChooseGameFolder(const std::filesystem::path& working_dir,
                                       const UserFolders& user);

// Makes the folder and its "Save" where missing. A "Save" made here starts with the
// statistics template, when there is one. Throws ui::Error when a folder cannot be made.
void PrepareGameFolder(const std::filesystem::path& folder,
                       const std::filesystem::path& stats_template);

// Chooses and prepares the game folder and makes it the working directory. Every path of
// the game is relative to it ("Save/AutoSave.ini", "Data base/...", the dialogs' "Save"),
// so each means the same in either layout. Throws ui::Error and leaves the working
// directory as it was when the folder cannot be made or entered.
void EnterGameFolder(const std::filesystem::path& stats_template);

}  // namespace kn::app
