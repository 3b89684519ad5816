// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kn::ui {

// The game names the files it only reads (sounds, clips) by paths relative to the game
// folder. A file missing there is looked for in the data folder installed with the game, so
// the installed pack plays and a player can still replace any single file with his own.
// Every such path goes through here before it is tested for existence or played.

// Set once at start; while empty, files are looked for in the game folder only.
void SetInstalledDataFolder(std::filesystem::path folder);

// The places a file may be, in the order they are searched (for watching them).
std::vector<std::string> DataFileCandidates(const std::string& path);
// The first place where the file exists, or the path as given when it exists nowhere.
std::string LocateDataFile(const std::string& path);
bool DataFileExists(const std::string& path);

}  // namespace kn::ui
