// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole window, headless: every finished game becomes a row of the history as it is
// recorded, whatever happens to the file, and the history window shows and clears it.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <csignal>
#include <filesystem>

#include "history/history_file.h"
#include "stats/stats_file.h"
#include "support/test_window.h"

namespace kn::history {
namespace {

using stats::Result;
using test::ReadFile;
using test::WriteFile;

const std::string kHeaderLine = std::string(kHeader) + "\r\n";

// The player moves on a board that ends the game at the computer's next tick: his own win,
// a draw, or a single empty cell where the computer completes its line whatever its level.
struct Ending {
  Result result;
  const char* board;
  int click;
};
constexpr Ending kEndings[] = {
    {Result::kWin, ".0..0.X..", 8},
    {Result::kDraw, "X0XX000X.", 9},
    {Result::kLoss, "XX.00XX0.", 9},
};
constexpr int kIntervals[] = {250, 500, 750, 1000};

struct HistoryTest : ::testing::Test {
  HistoryTest() {
    std::filesystem::create_directory("Save");
    WriteFile(stats::kAutoSavePath, stats::JoinLines(stats::FreshLines()));
    w.Create();
  }
  void Play(int level, const Ending& ending, std::int64_t seconds = 3) {
    w.Choose(*std::array{&w.form.N11, &w.form.N21, &w.form.N31, &w.form.N41}[level - 1]);
    w.random.Script({2});  // the player opens
    w.Choose(w.form.N2);
    w.Advance(seconds * 1000);
    w.SetBoard(ending.board);
    w.ClickCell(ending.click);
    w.Advance(kIntervals[level - 1]);
    ASSERT_TRUE(w.form.N4.Enabled()) << "the game has not ended";
  }
  HistoryWindow& window() { return w.form.historyWindow; }
  void Clear(bool answer) {
    w.errors.answers = {answer};
    w.app.Dispatch([this] { window().ButtonClear.Click(); });
  }

  test::TestWindow w;
};

TEST_F(HistoryTest, EachResultAtEachLevelIsAppendedAsTheGameIsRecorded) {
  std::string expected = kHeaderLine;
  int games = 0;
  for (int level = 1; level <= 4; ++level) {
    for (const Ending& ending : kEndings) {
      Play(level, ending);
      ++games;
      // Dated by the game's clock when it ended; the score as recorded, bonus included.
      const std::int64_t now = w.clock.TimeOfDayMs() / 1000;
      const std::int64_t duration = w.form.clock.GameTime() / 1000;
      expected += FormatRow({w.clock.Today(), static_cast<std::int32_t>(now), level, ending.result,
                             w.form.game.Chislo(), duration});
      EXPECT_EQ(ReadFile(kHistoryPath), expected) << "level " << level;
      EXPECT_EQ(w.form.statistics.Counters().TotalGames, games);
    }
  }
  EXPECT_TRUE(w.errors.messages.empty());
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Программа загружена");
}

#ifndef _WIN32
// rlimits and modes are POSIX's alone.
TEST_F(HistoryTest, AFullDiskSaysWhyInTheStatusBarAndTheStatisticsStillCountTheGame) {
  Play(1, kEndings[0]);
  const std::string before = ReadFile(kHistoryPath);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = previous;
  tiny.rlim_cur = before.size() + 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  Play(2, kEndings[2]);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previous_handler);
  // Not even the journal could be written, so neither file was touched: the status bar names
  // both failures and the row that waits.
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Ошибка записи файлов");
  const std::string said = w.form.StatusBar1.Panels()[0].detail;
  EXPECT_TRUE(
      said.starts_with("История не записана: Не удаётся создать файл "
                       "«Save/Pending.journal»: файл слишком велик. Игр, ждущих записи в "
                       "историю: 1;"))
      << said;
  EXPECT_NE(said.find(" Статистика не записана: "), std::string::npos) << said;
  EXPECT_EQ(ReadFile(kHistoryPath), before);
  EXPECT_EQ(w.form.statistics.Counters().TotalGames, 2);
  EXPECT_EQ(w.Label("Label47"), "1");  // the loss at level 2
  // With room again, the next game writes the row that waited before its own, and the
  // statistics it could not.
  Play(3, kEndings[1]);
  EXPECT_NE(ReadFile(stats::kAutoSavePath).find("Total Games=3\r\n"), std::string::npos);
  const History history = ReadHistory(kHistoryPath);
  ASSERT_EQ(history.rows.size(), 3u);
  EXPECT_EQ(history.rows[1].level, 2);
  EXPECT_EQ(history.rows[2].level, 3);
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "История дописана");
  EXPECT_EQ(w.form.StatusBar1.Panels()[0].detail, "В историю записаны игры, ждавшие записи: 1.");
  EXPECT_FALSE(std::filesystem::exists(kJournalPath));
}
#endif

#ifndef _WIN32
// Run again as an unprivileged user by PermissionsAsUser.
using PermissionsHistoryTest = HistoryTest;

TEST_F(PermissionsHistoryTest, AReadOnlyHistorySaysWhyAndLosesNoRow) {
  KN_SKIP_AS_ROOT();
  Play(1, kEndings[0]);
  const std::string before = ReadFile(kHistoryPath);
  ASSERT_EQ(::chmod(kHistoryPath, 0444), 0);
  Play(3, kEndings[1]);
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Ждут записи в историю: 1");
  EXPECT_TRUE(w.form.StatusBar1.Panels()[0].detail.starts_with(
      "История не записана: нет прав доступа. Игр, ждущих записи в историю: 1;"))
      << w.form.StatusBar1.Panels()[0].detail;
  EXPECT_EQ(ReadFile(kHistoryPath), before);
  EXPECT_EQ(w.form.statistics.Counters().NoGame3, 1);
  ASSERT_EQ(::chmod(kHistoryPath, 0644), 0);
  Play(2, kEndings[2]);
  EXPECT_EQ(ReadHistory(kHistoryPath).rows.size(), 3u);
}
#endif

TEST_F(HistoryTest, TheWindowOpensFromTheLastItemOfParametersAndShowsTheFile) {
  ASSERT_EQ(w.form.N5.Items().back(), &w.form.N17);
  EXPECT_EQ(w.form.N17.Caption(), "История игр...");
  EXPECT_FALSE(window().FormHistory.Visible());
  WriteFile(kHistoryPath, kHeaderLine + "2026-12-14,10:00:00,2,win,40,0:00:30\r\n" + "damaged\r\n" +
                              "2026-12-15,11:00:00,1,loss,3,0:00:20\r\n");
  w.Choose(w.form.N17);
  EXPECT_TRUE(window().FormHistory.Visible());
  EXPECT_EQ(window().LabelSummary.Caption(), "Игр в истории: 2. Пропущено повреждённых строк: 1.");
  // The table, newest first; the charts from the same rows.
  EXPECT_EQ(window().GridGames.RowCount(), 2);
  EXPECT_EQ(window().GridGames.Cell(0, 0), "15.12.2026");
  EXPECT_EQ(window().GridGames.Cell(0, 3), "поражение");
  EXPECT_EQ(window().GridGames.Cell(1, 5), "0:00:30");
  EXPECT_EQ(window().ChartResults.Categories(),
            (std::vector<std::string>{"14.12.2026", "15.12.2026"}));
  EXPECT_EQ(window().ChartScores.Series()[1].line, 40);
  EXPECT_EQ(window().ChartShares.Series()[2].values[1], 100);  // level 2, all games

  // The selector narrows the results to one level.
  window().ComboLevel.Choose(1);
  EXPECT_EQ(window().ChartResults.Series()[0].values, (std::vector<std::optional<double>>{0, 0}));
  EXPECT_EQ(window().ChartResults.Series()[2].values, (std::vector<std::optional<double>>{0, 1}));

  // A game finished while the window is open shows at once.
  Play(4, kEndings[0]);
  EXPECT_EQ(window().GridGames.RowCount(), 3);
  EXPECT_EQ(window().GridGames.Cell(0, 2), "4");
  window().Close();
  EXPECT_FALSE(window().FormHistory.Visible());
}

// A history past 10 MiB, then one game more: the window shows every game.
TEST_F(HistoryTest, TheWindowShowsEveryGameOfAHistoryPast10MiB) {
  constexpr int kRows = 290'000;
  std::string bytes = kHeaderLine;
  for (int i = 0; i < kRows; ++i) bytes += "2026-12-14,10:00:00,2,win,40,0:00:30\r\n";
  ASSERT_GT(bytes.size(), std::size_t{10} << 20);
  WriteFile(kHistoryPath, bytes);
  Play(1, kEndings[2]);
  w.Choose(w.form.N17);
  EXPECT_EQ(window().LabelSummary.Caption(), "Игр в истории: " + std::to_string(kRows + 1) + ".");
  EXPECT_EQ(window().GridGames.RowCount(), kRows + 1);
  EXPECT_EQ(window().GridGames.Cell(0, 3), "поражение");
}

TEST_F(HistoryTest, AResetOfTheStatisticsLeavesTheHistoryAlone) {
  Play(1, kEndings[0]);
  const std::string before = ReadFile(kHistoryPath);
  w.Choose(w.form.N6);
  EXPECT_EQ(w.form.statistics.Counters().TotalGames, 0);
  EXPECT_EQ(ReadFile(kHistoryPath), before);
}

TEST_F(HistoryTest, ClearingAsksFirstAndKeepsTheOldFileAsABackup) {
  Play(1, kEndings[0]);
  const std::string before = ReadFile(kHistoryPath);
  w.Choose(w.form.N17);
  Clear(false);
  EXPECT_EQ(ReadFile(kHistoryPath), before);
  EXPECT_EQ(window().GridGames.RowCount(), 1);

  Clear(true);
  EXPECT_EQ(w.errors.messages.size(), 2u);  // the two questions, no error
  EXPECT_FALSE(std::filesystem::exists(kHistoryPath));
  EXPECT_EQ(ReadFile(std::string(kHistoryPath) + ".bak"), before);
  EXPECT_EQ(window().GridGames.RowCount(), 0);
  EXPECT_EQ(window().LabelSummary.Caption(),
            "Игр в истории: 0. История очищена; прежняя сохранена в файле «History.csv.bak».");
  // The next game starts a new file; a second clearing keeps both backups.
  Play(2, kEndings[1]);
  const std::string second = ReadFile(kHistoryPath);
  EXPECT_EQ(second.substr(0, kHeaderLine.size()), kHeaderLine);
  Clear(true);
  EXPECT_EQ(ReadFile(std::string(kHistoryPath) + ".bak"), before);
  EXPECT_EQ(ReadFile(std::string(kHistoryPath) + ".bak.1"), second);
  EXPECT_EQ(w.form.statistics.Counters().TotalGames, 2);  // the statistics are not touched
}

// The question belongs to the window that asks it, so that the history window stays in front
// of the game's whatever the answer; it carries the history window's caption.
TEST_F(HistoryTest, TheClearingQuestionBelongsToTheHistoryWindow) {
  w.Choose(w.form.N17);
  for (bool answer : {false, true}) {
    w.errors.owners.clear();
    Clear(answer);
    ASSERT_EQ(w.errors.owners.size(), 1u) << answer;
    EXPECT_EQ(w.errors.owners[0].window, &window().FormHistory) << answer;
    EXPECT_EQ(w.errors.owners[0].caption, "История игр") << answer;
  }
}

}  // namespace
}  // namespace kn::history
