// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_folder.h"
#include "files/game_folder_lock.h"
#include "ui/controls.h"

namespace kn::app {

// What the game does on every system before its window opens: the game folder chosen,
// prepared and entered (game_folder.h), the installed media made known, and the folder locked
// for this one game for as long as this lives.
class GameStart {
 public:
  // stats_template: the statistics a new game folder starts with; data_folder: the installed
  // media pack.
  GameStart(const std::filesystem::path& stats_template, const std::filesystem::path& data_folder);

  // Why the game may not start (no folder, or another game in it), for the error box; empty
  // when it may.
  const std::string& Refusal() const { return refusal_; }
  // Says in the status bar's first panel where the game keeps its files when that is not the
  // "Save" the player put into the working directory; beside what the panel says already.
  void TellWhereFilesAreKept(ui::StatusBar& status_bar) const;

 private:
  std::optional<stats::GameFolderLock> folder_lock_;
  std::string refusal_;
  FolderNotice folder_notice_;
};

// The seed of the game's random generator: the clock's finest count at start.
std::uint64_t ClockSeed();

// Every place the background sounds and the clips may be, for a watch that tells the game
// when one comes or goes instead of the game looking every 16 ms.
std::vector<std::string> WatchedMediaFiles();

}  // namespace kn::app
