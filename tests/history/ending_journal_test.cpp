// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A finished game goes into the history and the statistics together, through the journal: the
// files as a kill leaves them at each step of an ending, and each file failing on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>

#include "history/history_file.h"
#include "history/journal_file.h"
#include "stats/stat_rows.h"
#include "stats/stats_file.h"
#include "stats/store.h"
#include "support/test_window.h"

namespace kn::history {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// The games the statistics file counts, and the rows of the history file.
int CountedGames() {
  const std::vector<std::string> lines = stats::Store::ReadLines(stats::kAutoSavePath);
  return std::stoi(std::string(stats::ValueOf(lines[stats::kTotalRows.games - 1])));
}
int HistoryRows() {
  return static_cast<int>(ReadHistory(kHistoryPath).rows.size());
}

TEST(JournalFile, ReadsBackWhatItWritesAndNothingCutShort) {
  const GameRow row{{2026, 12, 16}, 7 * 3600, 2, stats::Result::kLoss, -3, 75};
  // Statistics bytes that look like the journal's own lines are still only bytes.
  const Journal journals[] = {
      {0, {row}, std::nullopt},
      {1234, {row, row}, "header\r\nend\r\nstatistics=3\r\n"},
      {99, {}, std::string()},
  };
  for (const Journal& journal : journals) {
    const std::string bytes = FormatJournal(journal);
    EXPECT_EQ(ParseJournal(bytes), journal) << bytes;
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
      EXPECT_EQ(ParseJournal(bytes.substr(0, cut)), std::nullopt) << bytes.substr(0, cut);
    EXPECT_EQ(ParseJournal(bytes + "x"), std::nullopt);
  }
}

// The bytes of both files before and after a second game, and the journal that game's ending
// wrote first, from a real ending.
struct Ending {
  std::string history_before, statistics_before, history_after, statistics_after, journal;
};
Ending RealEnding() {
  test::TestWindow w;
  fs::create_directory("Save");
  w.Create();
  w.WinAGame();
  Ending ending{ReadFile(kHistoryPath), ReadFile(stats::kAutoSavePath), "", "", ""};
  w.WinAGame();
  ending.history_after = ReadFile(kHistoryPath);
  ending.statistics_after = ReadFile(stats::kAutoSavePath);
  ending.journal = FormatJournal({ending.history_before.size(),
                                  {ReadHistory(kHistoryPath).rows.back()},
                                  ending.statistics_after});
  return ending;
}

// Killed at each step of the ending of the second game, the next start leaves the two files
// agreeing: the game in both, or, before the journal was whole, in neither.
TEST(KilledEnding, TheNextStartLeavesBothFilesAgreeing) {
  const Ending e = RealEnding();
  const std::string row = e.history_after.substr(e.history_before.size());
  const std::string half_journal = e.journal.substr(0, e.journal.size() / 2);
  struct Point {
    const char* when;
    std::string history, statistics;
    std::optional<std::string> journal;
    const char* temp;  // what a replace cut short left beside the journal
    int games;         // in both files after the next start
  };
  const Point points[] = {
      {"before the journal", e.history_before, e.statistics_before, {}, nullptr, 1},
      {"while the journal was written",
       e.history_before,
       e.statistics_before,
       {},
       ".Pending.journal.kn0123456789abcdef.tmp",
       1},
      {"with the journal cut short", e.history_before, e.statistics_before, half_journal, nullptr,
       1},
      {"after the journal", e.history_before, e.statistics_before, e.journal, nullptr, 2},
      {"half way through the row", e.history_before + row.substr(0, row.size() / 2),
       e.statistics_before, e.journal, nullptr, 2},
      {"after the row", e.history_after, e.statistics_before, e.journal, nullptr, 2},
      {"while the statistics were written", e.history_after, e.statistics_before, e.journal,
       ".AutoSave.ini.kn0123456789abcdef.tmp", 2},
      {"after the statistics", e.history_after, e.statistics_after, e.journal, nullptr, 2},
      {"after the journal's removal", e.history_after, e.statistics_after, {}, nullptr, 2},
  };
  for (const Point& point : points) {
    SCOPED_TRACE(point.when);
    test::TestWindow w;
    WriteFile(kHistoryPath, point.history);
    WriteFile(stats::kAutoSavePath, point.statistics);
    if (point.journal) WriteFile(kJournalPath, *point.journal);
    if (point.temp) WriteFile(std::string("Save/") + point.temp, half_journal);
    w.Create();
    EXPECT_TRUE(w.errors.messages.empty());
    EXPECT_EQ(ReadFile(kHistoryPath), point.games == 2 ? e.history_after : e.history_before);
    EXPECT_EQ(ReadFile(stats::kAutoSavePath),
              point.games == 2 ? e.statistics_after : e.statistics_before);
    EXPECT_EQ(w.form.statistics.Counters().TotalGames, point.games);
    EXPECT_EQ(std::distance(fs::directory_iterator("Save"), fs::directory_iterator()), 2)
        << "a journal or a temporary file is left";
    EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Программа загружена");
  }
}

// A history the player edited while the game was not running is never cut back: the rows of a
// journal left behind go after what he wrote.
TEST(KilledEnding, AHistoryChangedSinceIsNotCutBack) {
  const Ending e = RealEnding();
  test::TestWindow w;
  const std::string edited = e.history_before + "2026-12-01,10:00:00,3,draw,5,0:00:09\r\n";
  WriteFile(kHistoryPath, edited);
  WriteFile(stats::kAutoSavePath, e.statistics_before);
  WriteFile(kJournalPath, e.journal);
  w.Create();
  EXPECT_EQ(ReadFile(kHistoryPath), edited + e.history_after.substr(e.history_before.size()));
  EXPECT_EQ(CountedGames(), 2);
}

// One file of the three failing at a time, by a folder standing where it belongs (which fails
// for root too): what the game does at once, what the next start finds, and what the next
// game writes once the file can be written again.
struct Failure {
  const char* what;
  const char* blocked;
  // After the failing game: rows in the history and games in the statistics on disk.
  int rows, counted;
  const char* brief;        // in the status bar after the failing game
  const char* start_brief;  // ... and after the next start, the file still failing
};
const Failure kFailures[] = {
    {"the history", kHistoryPath, 1, 2, "Ждут записи в историю: 1", "Ждут записи в историю: 1"},
    {"the statistics", stats::kAutoSavePath, 2, 1, "Статистика не записана", "Программа загружена"},
    {"the journal", kJournalPath, 1, 1, "Ошибка записи файлов", "Программа загружена"},
};

void PrintTo(const Failure& failure, std::ostream* out) {
  *out << failure.what;
}

struct FailingFile : ::testing::TestWithParam<Failure> {
  FailingFile() {
    fs::create_directory("Save");
    w.Create();
    w.WinAGame();
  }
  // A folder in the file's place; the file itself is kept aside meanwhile.
  void Block() {
    if (fs::exists(GetParam().blocked)) fs::rename(GetParam().blocked, "kept");
    fs::create_directory(GetParam().blocked);
  }
  void Unblock() {
    fs::remove(GetParam().blocked);
    if (fs::exists("kept")) fs::rename("kept", GetParam().blocked);
  }
  test::TestWindow w;
};

TEST_P(FailingFile, NothingIsLostAndBothFilesAgreeOnceItCanBeWritten) {
  Block();
  w.WinAGame();
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), GetParam().brief);
  EXPECT_TRUE(w.errors.messages.empty());
  EXPECT_EQ(w.form.statistics.Counters().TotalGames, 2);
  Unblock();
  EXPECT_EQ(HistoryRows(), GetParam().rows);
  EXPECT_EQ(CountedGames(), GetParam().counted);
  Block();
  {
    // Killed now, and started again while the file still cannot be written: what waited
    // still waits, and the statistics count what they counted.
    test::TestWindow again;
    fs::remove_all("Save");
    fs::copy(w.dir.Path() / "Save", "Save", fs::copy_options::recursive);
    if (fs::exists(w.dir.Path() / "kept")) fs::copy(w.dir.Path() / "kept", "kept");
    again.Create();
    EXPECT_EQ(again.form.statistics.Counters().TotalGames,
              std::max(GetParam().rows, GetParam().counted))
        << "the statistics a journal kept are taken from it";
    EXPECT_EQ(again.form.StatusBar1.PanelText(0), GetParam().start_brief);
    Unblock();
    again.WinAGame();
    EXPECT_EQ(HistoryRows(), again.form.statistics.Counters().TotalGames);
    EXPECT_EQ(CountedGames(), HistoryRows());
    EXPECT_FALSE(fs::exists(kJournalPath));
  }
  Unblock();
  // The first window, still running, writes both with its next game.
  w.WinAGame();
  EXPECT_EQ(HistoryRows(), 3);
  EXPECT_EQ(CountedGames(), 3);
  EXPECT_FALSE(fs::exists(kJournalPath));
}

INSTANTIATE_TEST_SUITE_P(EachFile, FailingFile, ::testing::ValuesIn(kFailures),
                         [](const auto& failure) {
                           std::string name = failure.param.what + 4;  // past "the "
                           name[0] = static_cast<char>(std::toupper(name[0]));
                           return name;
                         });

// Rows that wait belong to the history: a reset of the statistics leaves them waiting, and
// clearing the history writes them into the history it clears, or, while they cannot be
// written, clears nothing.
TEST(WaitingRows, OutlastAResetAndGoIntoTheHistoryBeingCleared) {
  test::TestWindow w;
  fs::create_directory("Save");
  w.Create();
  w.WinAGame();
  fs::rename(kHistoryPath, "kept");
  fs::create_directory(kHistoryPath);
  w.WinAGame();
  w.Choose(w.form.N6);
  EXPECT_EQ(CountedGames(), 0);
  EXPECT_EQ(w.form.gameHistory.Waiting(), 1u);
  EXPECT_NE(ReadFile(kJournalPath).find("\r\nrow="), std::string::npos);

  const auto clear = [&] {
    w.errors.answers = {true};
    w.app.Dispatch([&] { w.form.historyWindow.ButtonClear.Click(); });
  };
  w.Choose(w.form.N17);
  clear();
  ASSERT_EQ(w.errors.messages.size(), 2u);  // the question, then why nothing was cleared
  EXPECT_TRUE(w.errors.messages[1].starts_with(
      "Не удаётся очистить историю: игр, ещё не записанных в неё, 1 ("))
      << w.errors.messages[1];
  fs::remove(kHistoryPath);
  fs::rename("kept", kHistoryPath);
  clear();
  EXPECT_EQ(w.errors.messages.size(), 3u);
  EXPECT_EQ(ReadHistory(std::string(kHistoryPath) + ".bak").rows.size(), 2u);
  EXPECT_FALSE(fs::exists(kHistoryPath));
  EXPECT_FALSE(fs::exists(kJournalPath)) << "the journal would bring the row back";
  EXPECT_EQ(w.form.gameHistory.Waiting(), 0u);
}

}  // namespace
}  // namespace kn::history
