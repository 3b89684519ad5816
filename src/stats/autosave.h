// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "stats/statistics.h"

namespace kn::stats {

inline constexpr const char* kAutoSavePath = "Save/AutoSave.ini";

// The statistics file the game keeps by itself: read at start-up, written at every ending
// and by the first reset. The player's file is never overwritten unless it was read: one
// that exists but could not be read or was refused is moved aside to a free name first,
// and while that cannot be done the autosave is not written at all.
class AutoSave {
 public:
  explicit AutoSave(Statistics& statistics) : statistics_(statistics) {}

  // Removes what saves cut short left in the folder, then loads the file into the store, the
  // view and the counters, or starts fresh statistics when there is none or it cannot be
  // taken. Answers what the player must be told, empty
  // when all went well.
  std::string Load();
  // Writes the whole store, making the folder when missing. Throws ui::Error when it cannot.
  void Save() const;

 private:
  Statistics& statistics_;
  std::string refusal_;  // why the file must not be overwritten; empty when it may
};

}  // namespace kn::stats
