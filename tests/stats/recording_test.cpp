// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>

#include "stats/recording.h"
#include "stats/statistics.h"
#include "stats/stats_file.h"
#include "support/test_window.h"
#include "ui/convert.h"
#include "ui/scratch.h"

namespace kn::stats {
namespace {

// Fresh statistics in step: store, labels and counters at their reset values.
struct RecordingTest : ::testing::Test {
  RecordingTest() {
    statistics.GetStore().MakeFresh();
    statistics.RefreshStatsView();
    ui::Rnd = -1;
  }
  void Record(int level, Result result, std::int32_t score, std::int64_t ms = 10'000) {
    RecordResult(statistics, level, result, score, ms);
  }
  std::string Key(const char* key) {
    for (const StatRow& row : kStatRows)
      if (row.key == key) return statistics.GetStore().RowValue(row.row);
    return "?";
  }
  std::string Label(const char* name) { return view.LabelNamed(name).Caption(); }

  ui::ValueList setup{"Setup", {}};
  StatsView view;
  Statistics statistics{setup, view};
};

TEST_F(RecordingTest, TheFirstWinEver) {
  EXPECT_EQ(AddWinBonus(12, statistics.Counters(), 1), 12);
  Record(1, Result::kWin, 12, 7'400);
  const Stats& s = statistics.Counters();
  EXPECT_EQ(s.TotalGames, 1);
  EXPECT_EQ(s.TotalVictory, 1);
  EXPECT_EQ(Key("Total Procent1"), "100");
  EXPECT_EQ(Key("Total Procent2"), "0");
  EXPECT_EQ(Key("Total Procent3"), "0");
  EXPECT_EQ(Label("Label66"), "100 %");
  EXPECT_EQ(Label("Label2"), "12");
  EXPECT_EQ(Key("Max Chislo_1"), "12");
  EXPECT_EQ(s.MaxChislo1, 0);  // the record as read before this game
  EXPECT_EQ(s.MaxGames1, 1);
  EXPECT_EQ(s.Victory1, 1);
  EXPECT_EQ(Key("ProcentA1"), "100");
  EXPECT_EQ(Key("ProcentA2"), "0");
  EXPECT_EQ(Key("ProcentA3"), "0");
  EXPECT_EQ(Label("Label17"), "0:00:07");
  EXPECT_EQ(Label("Label20"), "0:00:07");
  EXPECT_EQ(Key("MinTime"), "0:00:07");
  EXPECT_EQ(Key("Center"), "0");  // from the records as they stood before the game
  EXPECT_EQ(ui::Rnd, 0);
}

TEST_F(RecordingTest, SharesAreIntegerDivisionsAndDrawsTakeTheRest) {
  Record(3, Result::kWin, 1);
  Record(3, Result::kLoss, 1);
  Record(3, Result::kDraw, 1);
  EXPECT_EQ(Label("Label60") + Label("Label61") + Label("Label62"), "33 %33 %34 %");
  EXPECT_EQ(Key("ProcentC1") + Key("ProcentC2") + Key("ProcentC3"), "333334");
  const Stats& s = statistics.Counters();
  EXPECT_EQ(s.ProcentC1 + s.ProcentC2 + s.ProcentC3, 100);
  EXPECT_EQ(s.TotalProcent1 + s.TotalProcent2 + s.TotalProcent3, 100);
  EXPECT_EQ(s.MaxGames3, 3);
  EXPECT_EQ(s.TotalGameOver, 1);
  EXPECT_EQ(s.NoGame3, 1);
}

TEST_F(RecordingTest, RecordsAndTheAverage) {
  statistics.Counters().ProcentB1 = 50;
  EXPECT_EQ(AddWinBonus(7, statistics.Counters(), 2), 107);
  Record(2, Result::kWin, 107);
  EXPECT_EQ(Label("Label13"), "107");
  Record(2, Result::kLoss, 107);  // equal: no new record
  Record(2, Result::kDraw, 20);
  EXPECT_EQ(Label("Label13"), "107");
  EXPECT_EQ(Key("Max Chislo_2"), "107");
  EXPECT_EQ(statistics.Counters().MaxChislo2, 107);
  view.LabelNamed("Label69").SetCaption("94");
  Record(4, Result::kLoss, 1);  // the average counts at level 4 as well
  EXPECT_EQ(Key("Center"), "50");
  EXPECT_EQ(Label("Label85"), "50");
  EXPECT_EQ(ui::Rnd, 50);
}

TEST_F(RecordingTest, ShortestAndLongestGameCompareWholeSeconds) {
  Record(1, Result::kDraw, 1, 5'000);
  Record(1, Result::kDraw, 1, 5'400);  // within the recorded second: not shorter
  EXPECT_EQ(Label("Label17"), "0:00:05");
  EXPECT_EQ(Label("Label20"), "0:00:05");
  Record(1, Result::kDraw, 1, 4'600);
  EXPECT_EQ(Label("Label17"), "0:00:04");
  Record(1, Result::kDraw, 1, 65'000);
  EXPECT_EQ(Label("Label20"), "0:01:05");
  EXPECT_EQ(Key("MaxTime"), "0:01:05");
  EXPECT_EQ(Key("MinTime"), "0:00:04");
}

TEST_F(RecordingTest, AGameOfNoTimeStillReplacesTheResetTimes) {
  Record(1, Result::kLoss, 1, 0);
  EXPECT_EQ(Label("Label17"), "0:00:00");
  EXPECT_EQ(Label("Label20"), "0:00:00");
}

TEST_F(RecordingTest, CountsStopAtTheirLargestValue) {
  statistics.Write(kTotalRows.games, 2147483647);
  statistics.Write(kTotalRows.wins, 2147483647);
  Record(1, Result::kWin, 1);
  EXPECT_EQ(Key("Total Games"), "2147483647");
  EXPECT_EQ(Key("Total Procent1"), "100");
}

TEST_F(RecordingTest, TheWinBonusOfAnyLoadedShareStaysWithin32Bits) {
  struct Case {
    std::int32_t share, score, expected;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  for (const Case& c : {Case{2'000'000'000, 7, kMax}, Case{kMax, kMax, kMax}, Case{kMin, 7, kMin},
                        Case{-5, 7, -3}, Case{1'000'000'000, -100, 1'999'999'900}}) {
    statistics.Counters().ProcentD1 = c.share;
    EXPECT_EQ(AddWinBonus(c.score, statistics.Counters(), 4), c.expected) << c.share;
  }
}

// Whatever the load accepts, a won, a lost and a drawn game at every level are recorded
// without overflow, and what they write loads again.
TEST(RecordingOfLoadedExtremes, StaysDefinedAndLoadsAgain) {
  const std::string kMax = "2147483647", kMin = "-2147483648";
  std::vector<std::pair<int, std::string>> largest, lopsided;
  for (const StatRow& row : kStatRows) {
    if (row.form == ValueForm::kTime || row.form == ValueForm::kDate) continue;
    largest.emplace_back(row.row, std::string(row.key) + "=" + kMax);
    const bool wins = row.key.starts_with("Victory") || row.key == "Total Victory";
    const bool count = row.form == ValueForm::kCount;
    lopsided.emplace_back(row.row, std::string(row.key) + "=" + (wins ? kMax : count ? "0" : kMin));
  }
  for (const auto& rows : {largest, lopsided}) {
    test::TempDir dir;
    std::vector<std::string> lines = FreshLines();
    for (const auto& [row, text] : rows) lines[row - 1] = text;
    test::WriteFile("extreme.ini", JoinLines(lines));
    ui::ValueList setup{"Setup", {}};
    StatsView view;
    Statistics statistics(setup, view);
    statistics.GetStore().LoadFile("extreme.ini");
    statistics.RefreshStatsView();
    statistics.ReadStatsFromStore();
    for (int level = 1; level <= 4; ++level)
      for (Result result : {Result::kWin, Result::kLoss, Result::kDraw}) {
        const std::int32_t score = AddWinBonus(12, statistics.Counters(), level);
        RecordResult(statistics, level, result, score, 5'000);
      }
    statistics.GetStore().SaveFile("after.ini");
    EXPECT_NO_THROW(statistics.GetStore().LoadFile("after.ini"));
    EXPECT_NO_THROW(statistics.ReadStatsFromStore());
  }
}

}  // namespace
}  // namespace kn::stats
