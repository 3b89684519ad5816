// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kn::stats {

// One running game per game folder, so that two games never write over each other's
// statistics. The lock is the kernel's lock on "Save/.lock" (made when missing), held for
// the lock's lifetime; the kernel drops it with the process, so a crashed game never
// leaves the folder locked.
class GameFolderLock {
 public:
  GameFolderLock();
  ~GameFolderLock();
  GameFolderLock(const GameFolderLock&) = delete;
  GameFolderLock& operator=(const GameFolderLock&) = delete;

  // Another running game holds the folder: this one must end without touching it. A folder
  // where no lock can be made at all does not stop the game (its saves will say why).
  bool HeldByAnotherGame() const { return held_by_another_; }
  // What to tell the player then.
  static std::string InUseMessage();

 private:
  int fd_ = -1;
  bool held_by_another_ = false;
};

inline constexpr const char* kLockPath = "Save/.lock";

}  // namespace kn::stats
