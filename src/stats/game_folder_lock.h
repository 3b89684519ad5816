// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kn::stats {

// One running game per game folder, so that two games never write over each other's
// statistics. The lock is the kernel's lock on the "Save" folder itself (made when missing),
// held for the lock's lifetime: whatever a player puts into the folder cannot take its
// place, and the kernel drops it with the process, so a crashed game never leaves the folder
// locked. Taking it never waits.
class GameFolderLock {
 public:
  GameFolderLock();
  ~GameFolderLock();
  GameFolderLock(const GameFolderLock&) = delete;
  GameFolderLock& operator=(const GameFolderLock&) = delete;

  // The folder is this game's. When not, the game must end without touching it.
  bool Held() const { return fd_ >= 0; }
  // Another running game holds the folder (otherwise the lock could not be taken at all).
  bool HeldByAnotherGame() const { return held_by_another_; }
  // What to tell the player when the lock is not held: the folder and the cause.
  std::string RefusalMessage() const;

 private:
  int fd_ = -1;
  bool held_by_another_ = false;
  int error_ = 0;  // why the lock could not be taken, when no other game holds it
};

inline constexpr const char* kSaveFolder = "Save";

}  // namespace kn::stats
