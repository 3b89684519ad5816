// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/game_row.h"
#include "history/history_file.h"
#include "history/journal_file.h"
#include "stats/autosave.h"
#include "ui/clock.h"

namespace kn::history {

// Keeps every finished game as a row of the history file, dated by the game's clock, in step
// with the statistics that count it: the row waits for the statistics' next save, and the two go
// to disk together, the journal first. So a kill at any moment leaves the two files agreeing
// once the next start has carried the journal out. A row the history file does not take (a full
// disk, a file another program holds) waits on, in order, and goes in before the next one.
class GameHistory {
 public:
  explicit GameHistory(const ui::Clock& clock) : clock_(clock) {}

  // The game that has just ended: its row waits for the statistics that count it.
  void Keep(int level, stats::Result result, std::int32_t score, std::int64_t duration_ms);
  // Writes the waiting rows and the statistics' bytes, together; without bytes (the statistics
  // may not be written) the rows alone. Throws ui::Error when the statistics were not written;
  // rows the history did not take wait on, and Failure() says why.
  void SaveWith(std::optional<std::string_view> statistics);
  // At start, the game folder held and the statistics not yet read: carries out a journal that
  // a kill or a crash left. Answers the statistics it holds that their file could not take
  // yet: they are newer than the file.
  std::optional<std::string> CompleteJournal();
  // Writes the waiting rows into the history as it stands, before it is cleared. Throws
  // ui::Error with the cause when they cannot be.
  void WriteWaiting();

  std::size_t Waiting() const { return waiting_.size(); }
  // Why the last rows were not written; empty when they were.
  const std::string& Failure() const { return failure_; }
  static std::string Path() { return kHistoryPath; }

  // Told of every row written, so that an open history window can show it at once.
  std::function<void(const GameRow&)> OnKept;

 private:
  void WriteRows(std::uint64_t from);
  // Leaves on disk what still waits: the rows and the statistics their file did not take.
  void Settle(std::optional<std::string> statistics);

  const ui::Clock& clock_;
  std::vector<GameRow> waiting_;
  std::string failure_;
  bool journal_on_disk_ = false;
  std::optional<std::string> unwritten_statistics_;  // what the journal on disk still holds
};

// What the status bar says of the rows that wait: a few words for its panel, and the whole.
std::string WaitingBrief(std::size_t rows);
std::string WaitingDetail(const GameHistory& history);
// ... and once the rows that had waited are in.
inline constexpr const char* kWrittenBrief = "История дописана";
std::string WrittenDetail(std::size_t rows);

}  // namespace kn::history
