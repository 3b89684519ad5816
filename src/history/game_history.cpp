// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/game_history.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "files/file_errors.h"
#include "files/file_read.h"
#include "files/file_write.h"
#include "files/system_files.h"
#include "ui/error.h"
#include "ui/utf8_path.h"

namespace kn::history {
namespace {

// Rows that wait for a long time (a history held by another program) stay far below this.
constexpr std::size_t kMaxJournalBytes = std::size_t{16} << 20;

}  // namespace

void GameHistory::Keep(int level, stats::Result result, std::int32_t score,
                       std::int64_t duration_ms) {
  const std::int64_t now = clock_.LocalMs();
  waiting_.push_back(
      {.date = ui::Clock::DateAt(now),
       .time_of_day_s = static_cast<std::int32_t>(ui::Clock::TimeOfDayAt(now) / 1000),
       .level = level,
       .result = result,
       .score = score,
       .duration_s = duration_ms / 1000});
}

void GameHistory::SaveWith(std::optional<std::string_view> statistics) {
  // One file replaced whole needs no journal; neither does a save with nothing else to write.
  if (waiting_.empty() && !journal_on_disk_) {
    if (statistics) stats::ReplaceFile(stats::kAutoSavePath, *statistics);
    return;
  }
  const Journal journal{HistorySize(kHistoryPath), waiting_,
                        statistics ? std::optional<std::string>(*statistics) : std::nullopt};
  try {
    stats::ReplaceFile(kJournalPath, FormatJournal(journal));
  } catch (const std::exception& failure) {  // ui::Error with the cause, or out of memory
    // Without the journal neither file is touched: a kill must not find one without the other.
    failure_ = failure.what();
    if (failure_.ends_with('.')) failure_.pop_back();  // a sentence of the detail goes on
    if (statistics) throw ui::Error(failure.what());
    return;
  }
  journal_on_disk_ = true;
  unwritten_statistics_ = journal.statistics;
  WriteRows(journal.history_size);
  std::optional<ui::Error> not_written;
  if (statistics) {
    try {
      stats::ReplaceFile(stats::kAutoSavePath, *statistics);
      unwritten_statistics_.reset();
    } catch (const ui::Error& failure) {
      not_written = failure;
    }
  }
  Settle(unwritten_statistics_);
  if (not_written) throw *not_written;
}

std::optional<std::string> GameHistory::CompleteJournal() {
  std::error_code error;
  stats::os::StateOf(ui::PathFromUtf8(kJournalPath), error);
  if (error == std::errc::no_such_file_or_directory) return std::nullopt;
  journal_on_disk_ = true;  // whatever it holds, the next save replaces it
  std::optional<Journal> journal;
  try {
    journal = ParseJournal(stats::ReadFileBytes(kJournalPath, kMaxJournalBytes));
  } catch (const std::exception& failure) {
    failure_ = failure.what();
    return std::nullopt;
  }
  // Cut short by a kill while it was written: neither file was touched yet.
  if (!journal) journal.emplace();
  waiting_ = std::move(journal->rows);
  WriteRows(journal->history_size);
  unwritten_statistics_ = std::move(journal->statistics);
  if (unwritten_statistics_) {
    try {
      stats::ReplaceFile(stats::kAutoSavePath, *unwritten_statistics_);
      unwritten_statistics_.reset();
    } catch (const ui::Error&) {  // the statistics are taken from the journal instead
    }
  }
  Settle(unwritten_statistics_);
  return unwritten_statistics_;
}

void GameHistory::WriteWaiting() {
  if (waiting_.empty()) return;
  WriteRows(HistorySize(kHistoryPath));
  if (!waiting_.empty()) throw ui::Error(failure_);
  // The journal must not bring them back into the history that replaces this one.
  Settle(unwritten_statistics_);
}

void GameHistory::WriteRows(std::uint64_t from) {
  if (waiting_.empty()) return;
  try {
    AppendRows(kHistoryPath, waiting_, from);
  } catch (const std::exception& failure) {  // ui::Error with the cause, or out of memory
    failure_ = failure.what();
    return;
  }
  failure_.clear();
  const std::vector<GameRow> written = std::exchange(waiting_, {});
  if (OnKept)
    for (const GameRow& row : written) OnKept(row);
}

void GameHistory::Settle(std::optional<std::string> statistics) {
  const Journal rest{HistorySize(kHistoryPath), waiting_, std::move(statistics)};
  if (rest.Empty()) {
    const std::filesystem::path journal = ui::PathFromUtf8(kJournalPath);
    const std::error_code removed = stats::os::RemoveFile(journal);
    // Gone for good before any later save, or a crash could bring back what it held.
    stats::os::SyncFolder(journal.parent_path());
    journal_on_disk_ = removed && removed != std::errc::no_such_file_or_directory;
    return;
  }
  try {
    stats::ReplaceFile(kJournalPath, FormatJournal(rest));
  } catch (const std::exception&) {  // the journal there holds all this and what is done already
  }
}

std::string WaitingBrief(std::size_t rows) {
  return "Ждут записи в историю: " + std::to_string(rows);
}

std::string WaitingDetail(const GameHistory& history) {
  return "История не записана: " + history.Failure() +
         ". Игр, ждущих записи в историю: " + std::to_string(history.Waiting()) +
         "; они будут записаны после следующей игры, при выходе и при следующем запуске.";
}

std::string WrittenDetail(std::size_t rows) {
  return "В историю записаны игры, ждавшие записи: " + std::to_string(rows) + ".";
}

}  // namespace kn::history
