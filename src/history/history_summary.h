// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "history/game_row.h"

namespace kn::history {

// A history spanning more days than this is shown week by week, and one spanning more weeks
// than the next year by year: the bars stay as many as a chart can show, however far apart
// the dates of a file are (a clock once set to 1970, a hand edit).
inline constexpr int kMaxDailyPeriods = 62;
inline constexpr int kMaxWeeklyPeriods = 260;
// The spans of the win shares: the last 10 games of a level, the last 100, all (0).
inline constexpr std::array<int, 3> kShareSpans{10, 100, 0};

struct Counts {
  int wins = 0;
  int draws = 0;
  int losses = 0;
  friend bool operator==(const Counts&, const Counts&) = default;
};

struct Period {
  ui::Date first_day;
  Counts counts;
  friend bool operator==(const Period&, const Period&) = default;
};

enum class PeriodLength { kDay, kWeek, kYear };

// Every day (or week, from Monday, or year) from the first game's to the last one's, empty
// ones included, so that the bars keep the pace of time.
struct ResultsOverTime {
  PeriodLength length = PeriodLength::kDay;
  std::vector<Period> periods;
};
// level 0: all levels.
ResultsOverTime ResultsByPeriod(const std::vector<GameRow>& rows, int level);

// The games of one level as (number of the game in the history, score), and its best score.
struct LevelScores {
  std::vector<std::pair<int, std::int32_t>> games;
  std::optional<std::int32_t> best;
};
std::array<LevelScores, 4> ScoresByLevel(const std::vector<GameRow>& rows);

// Share of wins in percent per level (index 0 for level 1) and span of kShareSpans, rounded
// down as the statistics round; nothing for a level without games.
using WinShares = std::array<std::array<std::optional<int>, kShareSpans.size()>, 4>;
WinShares WinSharesByLevel(const std::vector<GameRow>& rows);

}  // namespace kn::history
