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
  results.weekly = last - first + 1 > kMaxDailyPeriods;
  const int length = results.weekly ? 7 : 1;
  if (results.weekly) first = MondayOf(first);
  const std::int64_t count = (last - first) / length + 1;
  results.periods.resize(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i)
    results.periods[static_cast<std::size_t>(i)].first_day = ui::DateFromDays(first + i * length);
  for (const GameRow& row : rows)
    if (level == 0 || row.level == level)
      Count(results.periods[static_cast<std::size_t>((ui::DaysFromDate(row.date) - first) / length)]
                .counts,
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
