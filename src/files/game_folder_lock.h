// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "files/system_files.h"

namespace kn::stats {

// One running game per game folder, so that two games never write over each other's
// statistics. The lock is the kernel's lock on the game folder (the working directory) and on
// its "Save" folder (made when missing), held for the lock's lifetime: whatever a player puts
// into the folders cannot take their place, a "Save" replaced while the game runs still lies
// in a locked game folder, and the kernel drops both with the process, so a crashed game never
// leaves a folder locked. Taking it never waits.
class GameFolderLock {
 public:
  GameFolderLock();
  ~GameFolderLock();
  GameFolderLock(const GameFolderLock&) = delete;
  GameFolderLock& operator=(const GameFolderLock&) = delete;

  // The folder is this game's. When not, the game must end without touching it.
  bool Held() const { return save_.Held(); }
  // Another running game holds the folder (otherwise the lock could not be taken at all).
  bool HeldByAnotherGame() const { return held_by_another_; }
  // What to tell the player when the lock is not held: the folder and the cause.
  std::string RefusalMessage() const;

 private:
  bool Lock(os::FolderLock& lock, const char* folder);

  os::FolderLock game_folder_;
  os::FolderLock save_;
  bool held_by_another_ = false;
  bool opened_ = false;    // the folder could be opened, only not held
  std::error_code error_;  // why the lock could not be taken, when no other game holds it
  std::string failed_folder_;
};

inline constexpr const char* kSaveFolder = "Save";

// Why nothing may be written into this folder, nothing when it may. While a lock is held, the
// path of its "Save" must still name the folder locked at the start: one that was moved away
// and copied back, or removed and made anew, may be another game's by now, and the player put
// something else there on purpose.
std::optional<std::string> ReplacedSaveFolder(const std::filesystem::path& folder);

}  // namespace kn::stats
