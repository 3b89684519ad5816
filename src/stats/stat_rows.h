// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kn::stats {

// The in-memory counters, in their declared order; all 0 at start.
struct Stats {
  // Rows 3 to 6 of kStatRows carry no field pointer, so ReadStatsFromStore and Write leave these
  // four as they were.
  std::int32_t MaxChislo1 = 0, MaxChislo2 = 0, MaxChislo3 = 0, MaxChislo4 = 0;
  std::int32_t TotalGames = 0, TotalVictory = 0, TotalGameOver = 0, TotalNoGame = 0;
  std::int32_t MaxGames1 = 0, MaxGames2 = 0, MaxGames3 = 0, MaxGames4 = 0;
  std::int32_t Victory1 = 0, Victory2 = 0, Victory3 = 0, Victory4 = 0;
  std::int32_t GameOver1 = 0, GameOver2 = 0, GameOver3 = 0, GameOver4 = 0;
  std::int32_t NoGame1 = 0, NoGame2 = 0, NoGame3 = 0, NoGame4 = 0;
  // The letter is the level and the digit the kind of share: A to D for levels 1 to 4, then 1 for
  // wins, 2 for losses, 3 for draws. ProcentB3 is the draw share of level 2, row 32.
  std::int32_t ProcentA1 = 0, ProcentB1 = 0, ProcentC1 = 0, ProcentD1 = 0;
  std::int32_t ProcentA2 = 0, ProcentB2 = 0, ProcentC2 = 0, ProcentD2 = 0;
  std::int32_t ProcentA3 = 0, ProcentB3 = 0, ProcentC3 = 0, ProcentD3 = 0;
  std::int32_t TotalProcent1 = 0, TotalProcent2 = 0, TotalProcent3 = 0;
  friend bool operator==(const Stats&, const Stats&) = default;
};

// The form decides how a loaded value is checked and shown. A count must be an integer of at least
// 0, while kInteger and kPercent also take negative numbers; a time must parse or equal its reset
// text; a date is not checked. Only kPercent adds a sign on the label.
enum class ValueForm { kInteger, kCount, kPercent, kTime, kDate };

// One line of the statistics file layout. Rows 1 and 2 are free header lines.
struct StatRow {
  // The line number in the statistics file, counted from 1, so the text lies at index row - 1 of
  // the line list.
  int row;
  // The text before '=' in the file; loading compares it without regard to ASCII case.
  std::string_view key;
  ValueForm form;
  // Kept as text because times and dates have no integer form here.
  std::string_view reset;
  std::int32_t Stats::*field;  // nullptr: the row has no counter
  // StatsView finds the value label by this name, so two rows must not share one.
  std::string_view label;
};

inline constexpr int kFirstKeyRow = 3;
inline constexpr int kLastKeyRow = 46;
// 46 - 3 + 1 = 44. kMaxKeptBytes in stats_file.h spells out the same 44, so a change in the number
// of rows has to be made there too.
inline constexpr int kRowCount = kLastKeyRow - kFirstKeyRow + 1;

using F = ValueForm;
// Entries must stand in row order without gaps, because Row() finds them by position: row 7 is
// entry 4. Fresh files are written in this order as well. With too few entries the array still
// compiles, and the rest become rows numbered 0.
inline constexpr std::array<StatRow, kRowCount> kStatRows{{
    {3, "Max Chislo_1", F::kInteger, "0", nullptr, "Label2"},
    {4, "Max Chislo_2", F::kInteger, "0", nullptr, "Label13"},
    {5, "Max Chislo_3", F::kInteger, "0", nullptr, "Label18"},
    {6, "Max Chislo_4", F::kInteger, "0", nullptr, "Label69"},
    {7, "Max Games_1", F::kCount, "0", &Stats::MaxGames1, "Label10"},
    {8, "Max Games_2", F::kCount, "0", &Stats::MaxGames2, "Label28"},
    {9, "Max Games_3", F::kCount, "0", &Stats::MaxGames3, "Label30"},
    {10, "Max Games_4", F::kCount, "0", &Stats::MaxGames4, "Label77"},
    {11, "Victory_1", F::kCount, "0", &Stats::Victory1, "Label6"},
    {12, "Victory_2", F::kCount, "0", &Stats::Victory2, "Label34"},
    {13, "Victory_3", F::kCount, "0", &Stats::Victory3, "Label46"},
    {14, "Victory_4", F::kCount, "0", &Stats::Victory4, "Label78"},
    {15, "Game over_1", F::kCount, "0", &Stats::GameOver1, "Label7"},
    {16, "Game over_2", F::kCount, "0", &Stats::GameOver2, "Label47"},
    {17, "Game over_3", F::kCount, "0", &Stats::GameOver3, "Label48"},
    {18, "Game over_4", F::kCount, "0", &Stats::GameOver4, "Label79"},
    {19, "No game_1", F::kCount, "0", &Stats::NoGame1, "Label12"},
    {20, "No game_2", F::kCount, "0", &Stats::NoGame2, "Label55"},
    {21, "No game_3", F::kCount, "0", &Stats::NoGame3, "Label56"},
    {22, "No game_4", F::kCount, "0", &Stats::NoGame4, "Label80"},
    {23, "ProcentA1", F::kPercent, "0", &Stats::ProcentA1, "Label8"},
    {24, "ProcentB1", F::kPercent, "0", &Stats::ProcentB1, "Label57"},
    {25, "ProcentC1", F::kPercent, "0", &Stats::ProcentC1, "Label60"},
    {26, "ProcentD1", F::kPercent, "0", &Stats::ProcentD1, "Label81"},
    {27, "ProcentA2", F::kPercent, "0", &Stats::ProcentA2, "Label15"},
    {28, "ProcentB2", F::kPercent, "0", &Stats::ProcentB2, "Label58"},
    {29, "ProcentC2", F::kPercent, "0", &Stats::ProcentC2, "Label61"},
    {30, "ProcentD2", F::kPercent, "0", &Stats::ProcentD2, "Label82"},
    {31, "ProcentA3", F::kPercent, "0", &Stats::ProcentA3, "Label22"},
    {32, "ProcentB3", F::kPercent, "0", &Stats::ProcentB3, "Label59"},
    {33, "ProcentC3", F::kPercent, "0", &Stats::ProcentC3, "Label62"},
    {34, "ProcentD3", F::kPercent, "0", &Stats::ProcentD3, "Label83"},
    {35, "MinTime", F::kTime, "00:00:00", nullptr, "Label17"},
    {36, "MaxTime", F::kTime, "00:00:00", nullptr, "Label20"},
    {37, "DateBegin", F::kDate, "00.00.0000", nullptr, "Label25"},
    {38, "DateEnd", F::kDate, "00.00.0000", nullptr, "Label26"},
    {39, "Total Games", F::kCount, "0", &Stats::TotalGames, "Label32"},
    {40, "Total Victory", F::kCount, "0", &Stats::TotalVictory, "Label50"},
    {41, "Total Game Over", F::kCount, "0", &Stats::TotalGameOver, "Label52"},
    {42, "Total No Game", F::kCount, "0", &Stats::TotalNoGame, "Label54"},
    {43, "Total Procent1", F::kPercent, "0", &Stats::TotalProcent1, "Label66"},
    {44, "Total Procent2", F::kPercent, "0", &Stats::TotalProcent2, "Label67"},
    {45, "Total Procent3", F::kPercent, "0", &Stats::TotalProcent3, "Label68"},
    {46, "Center", F::kInteger, "0", nullptr, "Label85"},
}};

// Throws std::out_of_range outside 3..46; a row below 3 gives a negative index, which turns into a
// huge unsigned one.
inline const StatRow& Row(int row) { return kStatRows.at(row - kFirstKeyRow); }

// Rows of one level's values (level 1..4) and of the totals.
struct LevelRows {
  // These are row numbers, not the values themselves.
  int record, games, wins, losses, draws, win_share, loss_share, draw_share;
};
// Each statistic takes four neighbouring rows, one per level, so every offset is the row before
// its block. Level 2 gives 4, 8, 12, 16, 20, 24, 28 and 32. The level is not checked: 5 would run
// into the next block.
inline constexpr LevelRows RowsOfLevel(int level) {
  return {2 + level,  6 + level,  10 + level, 14 + level,
          18 + level, 22 + level, 26 + level, 30 + level};
}
inline constexpr int kRowMinTime = 35, kRowMaxTime = 36, kRowDateBegin = 37, kRowDateEnd = 38;
// The totals have no record; the 0 there is no valid row, and Row(0) throws.
inline constexpr LevelRows kTotalRows{0, 39, 40, 41, 42, 43, 44, 45};
inline constexpr int kRowCenter = 46;

// What a label shows for a stored value: shares carry " %".
inline bool ShownWithPercent(const StatRow& row) { return row.form == ValueForm::kPercent; }

}  // namespace kn::stats
