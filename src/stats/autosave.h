// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "stats/statistics.h"

namespace kn::stats {

inline constexpr const char* kAutoSavePath = "Save/AutoSave.ini";

// The statistics file the game keeps by itself: read at start-up, written after every finished
// game, load and reset, and at every ending, so that the file on disk always holds what an
// ending would write. The player's file is never overwritten unless it was read whole: one
// that exists but could not be read or was refused is moved aside to a free name first, one
// whose text goes on past a NUL byte (which ends the statistics) is copied aside, and while
// that cannot be done the autosave is not written at all.
class AutoSave {
 public:
  explicit AutoSave(Statistics& statistics) : statistics_(statistics) {}

  struct Loaded {
    std::string error;         // for an error box: the file could not be taken
    std::string notice;        // for the status bar: something was kept aside, and where
    std::string notice_brief;  // the notice in words that fit a panel of the status bar
  };
  // Removes what saves cut short left in the folder, then loads the file into the store, the
  // view and the counters, or starts fresh statistics when there is none or it cannot be
  // taken. newer: statistics an ending wrote down that the file could not take yet, taken
  // instead of it. Answers what the player must be told; both empty when all went well.
  Loaded Load(const std::optional<std::string>& newer = std::nullopt);
  // Writes the whole store, making the folder when missing. Throws ui::Error when it cannot.
  void Save() const;
  // Save in the middle of play, where no box may interrupt: answers why it failed, for the
  // status bar, empty when it did not. A failed save is tried again by the next one.
  std::string SaveQuietly() const;

  // Where the bytes of every save go instead of straight into the file: to the history, which
  // writes them together with the rows they count. Told of a refused save too (no bytes then),
  // as those rows are written all the same.
  using Writer = std::function<void(std::optional<std::string_view> statistics)>;
  void WriteThrough(Writer writer) { writer_ = std::move(writer); }

 private:
  // Takes statistics the file could not take yet; false when they are not whole.
  bool TakeNewer(const std::string& bytes);
  // Copies the file aside when it has text past a NUL, and says so, or refuses the file.
  void KeepTextPastNul(const std::string& bytes, Loaded& loaded);

  Statistics& statistics_;
  std::string refusal_;  // why the file must not be overwritten; empty when it may
  Writer writer_;
};

}  // namespace kn::stats
