// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the charts of the history window are drawn from.
#include "history/history_summary.h"

#include <gtest/gtest.h>

namespace kn::history {
namespace {

using stats::Result;

GameRow Game(ui::Date date, int level, Result result, std::int32_t score = 0) {
  return {date, 12 * 3600, level, result, score, 60};
}

TEST(ResultsByPeriod, CountsEachDayOfTheSpanEmptyDaysIncludedForOneLevelOrAll) {
  const std::vector<GameRow> rows = {
      Game({2026, 12, 30}, 1, Result::kWin),  Game({2026, 12, 30}, 2, Result::kLoss),
      Game({2027, 1, 2}, 1, Result::kDraw),   Game({2026, 12, 30}, 1, Result::kWin),
      Game({2026, 12, 31}, 3, Result::kLoss),  // out of order, as an edited file may be
  };
  const ResultsOverTime all = ResultsByPeriod(rows, 0);
  EXPECT_EQ(all.length, PeriodLength::kDay);
  EXPECT_EQ(all.periods, (std::vector<Period>{{{2026, 12, 30}, {2, 0, 1}},
                                              {{2026, 12, 31}, {0, 0, 1}},
                                              {{2027, 1, 1}, {0, 0, 0}},
                                              {{2027, 1, 2}, {0, 1, 0}}}));
  const ResultsOverTime level1 = ResultsByPeriod(rows, 1);
  ASSERT_EQ(level1.periods.size(), 4u);  // the same days, so that the selector keeps the axis
  EXPECT_EQ(level1.periods[0].counts, (Counts{2, 0, 0}));
  EXPECT_EQ(level1.periods[1].counts, (Counts{0, 0, 0}));
  EXPECT_TRUE(ResultsByPeriod({}, 0).periods.empty());
}

// However far apart the dates, the bars stay few: a file of two rows ten thousand years apart
// (its years have four digits) made half a million weekly bars, and 160 MB of the chart.
TEST(ResultsByPeriod, ALongHistoryGoesByWeeksFromMondayALongerOneByYears) {
  constexpr PeriodLength kDay = PeriodLength::kDay, kWeek = PeriodLength::kWeek,
                         kYear = PeriodLength::kYear;
  struct Case {
    ui::Date first;
    ui::Date last;
    PeriodLength length;
    std::size_t periods;
    ui::Date first_period;
  };
  const Case cases[] = {
      {{2026, 1, 1}, {2026, 3, 3}, kDay, 62, {2026, 1, 1}},      // 62 days: still daily
      {{2026, 1, 1}, {2026, 3, 4}, kWeek, 10, {2025, 12, 29}},   // 2026-01-01 is a Thursday
      {{2026, 1, 5}, {2026, 12, 31}, kWeek, 52, {2026, 1, 5}},   // a year from a Monday
      {{2021, 1, 4}, {2025, 12, 28}, kWeek, 260, {2021, 1, 4}},  // 260 weeks: still weekly
      {{2021, 1, 4}, {2025, 12, 29}, kYear, 5, {2021, 1, 1}},
      {{1970, 1, 1}, {2026, 12, 16}, kYear, 57, {1970, 1, 1}},  // a clock once reset
      {{0, 1, 1}, {9999, 12, 31}, kYear, 10000, {0, 1, 1}},
  };
  for (const Case& c : cases) {
    const ResultsOverTime results =
        ResultsByPeriod({Game(c.first, 1, Result::kWin), Game(c.last, 2, Result::kLoss)}, 0);
    EXPECT_EQ(results.length, c.length) << c.periods;
    ASSERT_EQ(results.periods.size(), c.periods);
    EXPECT_EQ(results.periods.front().first_day, c.first_period);
    EXPECT_EQ(results.periods.front().counts, (Counts{1, 0, 0}));
    EXPECT_EQ(results.periods.back().counts, (Counts{0, 0, 1}));
  }
}

TEST(ScoresByLevel, NumbersTheGamesInTheHistoryAndKeepsEachLevelsBest) {
  const ui::Date day{2026, 12, 16};
  const std::array<LevelScores, 4> levels =
      ScoresByLevel({Game(day, 2, Result::kLoss, -5), Game(day, 1, Result::kWin, 30),
                     Game(day, 2, Result::kDraw, -2), Game(day, 1, Result::kWin, 12)});
  EXPECT_EQ(levels[0].games, (std::vector<std::pair<int, std::int32_t>>{{2, 30}, {4, 12}}));
  EXPECT_EQ(levels[0].best, 30);
  EXPECT_EQ(levels[1].games, (std::vector<std::pair<int, std::int32_t>>{{1, -5}, {3, -2}}));
  EXPECT_EQ(levels[1].best, -2);  // a best below zero is still the best
  EXPECT_TRUE(levels[2].games.empty());
  EXPECT_EQ(levels[2].best, std::nullopt);
}

TEST(WinSharesByLevel, TheLastTenHundredAndAllGamesOfEachLevel) {
  const ui::Date day{2026, 12, 16};
  std::vector<GameRow> rows;
  // Level 1: 150 games, a win every third game of the first 140, then 10 wins in a row.
  for (int i = 0; i < 140; ++i)
    rows.push_back(Game(day, 1, i % 3 == 0 ? Result::kWin : Result::kLoss));
  for (int i = 0; i < 10; ++i) rows.push_back(Game(day, 1, Result::kWin));
  // Level 2: three games, interleaved with level 1's; level 3 and 4: none.
  rows.insert(rows.begin() + 5, Game(day, 2, Result::kWin));
  rows.insert(rows.begin() + 50, Game(day, 2, Result::kDraw));
  rows.insert(rows.begin() + 100, Game(day, 2, Result::kLoss));
  const WinShares shares = WinSharesByLevel(rows);
  // The last 100 of level 1: 10 wins, then 90 of the pattern (games 50..139: 30 wins).
  EXPECT_EQ(shares[0], (std::array<std::optional<int>, 3>{100, 40, (47 + 10) * 100 / 150}));
  EXPECT_EQ(shares[1], (std::array<std::optional<int>, 3>{33, 33, 33}));
  EXPECT_EQ(shares[2], (std::array<std::optional<int>, 3>{}));
}

}  // namespace
}  // namespace kn::history
