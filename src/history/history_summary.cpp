// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_summary.h"

#include <algorithm>
#include <limits>

namespace kn::history {
namespace {

// 1970-01-01 was a Thursday: day 0 is three days after a Monday.
std::int64_t MondayOf(std::int64_t day) {
  const std::int64_t since_monday = ((day + 3) % 7 + 7) % 7;
  return day - since_monday;
}

void Count(Counts& counts, stats::Result result) {
  switch (result) {
    case stats::Result::kWin:
      ++counts.wins;
      break;
    case stats::Result::kDraw:
      ++counts.draws;
      break;
    case stats::Result::kLoss:
      ++counts.losses;
      break;
  }
}

}  // namespace

ResultsOverTime ResultsByPeriod(const std::vector<GameRow>& rows, int level) {
  ResultsOverTime results;
  std::int64_t first = std::numeric_limits<std::int64_t>::max();
  std::int64_t last = std::numeric_limits<std::int64_t>::min();
  for (const GameRow& row : rows) {
    const std::int64_t day = ui::DaysFromDate(row.date);
    first = std::min(first, day);
    last = std::max(last, day);
  }
  if (rows.empty()) return results;
  const int first_year = ui::DateFromDays(first).year;
  if (last - first + 1 > kMaxDailyPeriods)
    results.length = (MondayOf(last) - MondayOf(first)) / 7 + 1 > kMaxWeeklyPeriods
                         ? PeriodLength::kYear
                         : PeriodLength::kWeek;
  if (results.length == PeriodLength::kWeek) first = MondayOf(first);
  // Which period a day falls in, and the first day of a period.
  auto period_of = [&](std::int64_t day) -> std::int64_t {
    switch (results.length) {
      case PeriodLength::kDay:
        return day - first;
      case PeriodLength::kWeek:
        return (day - first) / 7;
      case PeriodLength::kYear:
        return ui::DateFromDays(day).year - first_year;
    }
    return 0;
  };
  auto start_of = [&](std::int64_t period) -> ui::Date {
    switch (results.length) {
      case PeriodLength::kDay:
        return ui::DateFromDays(first + period);
      case PeriodLength::kWeek:
        return ui::DateFromDays(first + 7 * period);
      case PeriodLength::kYear:
        return {first_year + static_cast<int>(period), 1, 1};
    }
    return {};
  };
  const std::int64_t count = period_of(last) + 1;
  results.periods.resize(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i)
    results.periods[static_cast<std::size_t>(i)].first_day = start_of(i);
  for (const GameRow& row : rows)
    if (level == 0 || row.level == level)
      Count(results.periods[static_cast<std::size_t>(period_of(ui::DaysFromDate(row.date)))].counts,
            row.result);
  return results;
}

std::array<LevelScores, 4> ScoresByLevel(const std::vector<GameRow>& rows) {
  std::array<LevelScores, 4> levels;
  int number = 0;
  for (const GameRow& row : rows) {
    LevelScores& level = levels[static_cast<std::size_t>(row.level - 1)];
    level.games.emplace_back(++number, row.score);
    level.best = std::max(level.best.value_or(row.score), row.score);
  }
  return levels;
}

WinShares WinSharesByLevel(const std::vector<GameRow>& rows) {
  WinShares shares;
  for (int level = 1; level <= 4; ++level) {
    // Counted from the newest game back.
    int games = 0;
    int wins = 0;
    std::size_t span = 0;
    auto& level_shares = shares[static_cast<std::size_t>(level - 1)];
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      if (it->level != level) continue;
      ++games;
      if (it->result == stats::Result::kWin) ++wins;
      for (; span < kShareSpans.size() && games == kShareSpans[span]; ++span)
        level_shares[span] = wins * 100 / games;
    }
    // The spans longer than the level's games take them all.
    for (; games > 0 && span < kShareSpans.size(); ++span)
      level_shares[span] = static_cast<int>(std::int64_t{wins} * 100 / games);
  }
  return shares;
}

}  // namespace kn::history
