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
// into whatever folder it happened to start in.
struct GameFolderChoice {
  std::filesystem::path folder;  // the player's own folder; empty for the working directory
  // Why a "Save" that is in the working directory cannot hold the game's files (a file of that
  // name, a folder the system cannot open); empty when there is none there, or it is the game's.
  std::string unusable_save;
};
// Looks at the working directory's "Save" by that relative name alone, as every later path of
// the game does: an absolute path may be longer than the system takes. Throws ui::Error when
// no folder of the player's is known.
GameFolderChoice ChooseGameFolder(const UserFolders& user);

// Makes the folder and its "Save" where missing. A "Save" made here starts with the
// statistics template, when there is one. Throws ui::Error when a folder cannot be made.
void PrepareGameFolder(const std::filesystem::path& folder,
                       const std::filesystem::path& stats_template);

// What the status bar tells when the game keeps its files elsewhere than the "Save" the
// player put into the working directory; both empty when there is nothing to tell.
struct FolderNotice {
  std::string brief;   // fits a panel of the status bar
  std::string detail;  // the cause and the folder used instead, shown on hover
};

// Chooses and prepares the game folder and makes it the working directory. Every path of
// the game is relative to it ("Save/AutoSave.ini", "Data base/...", the dialogs' "Save"),
// so each means the same in either layout, however long the folder's absolute path. Throws
// ui::Error and leaves the working directory as it was when the folder cannot be made or
// entered.
FolderNotice EnterGameFolder(const std::filesystem::path& stats_template);

}  // namespace kn::app
