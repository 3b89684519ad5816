// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/recording.h"

#include <algorithm>
#include <limits>

#include "ui/convert.h"
#include "ui/scratch.h"

namespace kn::stats {
namespace {

std::int32_t& Field(Statistics& statistics, int row) {
  return statistics.Counters().*Row(row).field;
}

// The numbers come from files a player may edit, so any 32-bit value can meet any other:
// the arithmetic is done in 64 bits, and a result stops at the 32-bit bounds instead of
// wrapping round, so that every value written loads again.
std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void Increment(Statistics& statistics, int row) {
  statistics.Write(row, Saturated(std::int64_t{Field(statistics, row)} + 1));
}

// A hand-made file can hold more wins than games, so a share can pass 100.
std::int32_t Share(std::int32_t part, std::int32_t whole) {
  return Saturated(std::int64_t{part} * 100 / whole);
}

// Win, loss and draw shares of a block of rows; the draw share takes the rounding loss.
void WriteShares(Statistics& statistics, const LevelRows& rows) {
  const std::int32_t games = Field(statistics, rows.games);
  const std::int32_t wins = Share(Field(statistics, rows.wins), games);
  statistics.Write(rows.win_share, wins);
  const std::int32_t losses = Share(Field(statistics, rows.losses), games);
  statistics.Write(rows.loss_share, losses);
  statistics.Write(rows.draw_share, Saturated(std::int64_t{100} - wins - losses));
}

int OutcomeRow(const LevelRows& rows, Result result) {
  switch (result) {
    case Result::kLoss: return rows.losses;
    case Result::kWin: return rows.wins;
    case Result::kDraw: return rows.draws;
  }
  return rows.draws;
}

std::int32_t LabelAsInt(Statistics& statistics, int row) {
  return ui::StrToInt(statistics.View().ValueLabel(row).Caption());
}

void RecordAverage(Statistics& statistics) {
  std::int64_t sum = 0;
  for (int level = 1; level <= 4; ++level) sum += LabelAsInt(statistics, RowsOfLevel(level).record);
  ui::Rnd = static_cast<int>(sum / 4);
  statistics.WriteText(kRowCenter, ui::IntToStr(ui::Rnd));
}

void RecordLevelRecord(Statistics& statistics, int level, std::int32_t score) {
  const int row = RowsOfLevel(level).record;
  const std::int32_t record = LabelAsInt(statistics, row);
  Stats& stats = statistics.Counters();
  std::int32_t* fields[] = {&stats.MaxChislo1, &stats.MaxChislo2, &stats.MaxChislo3,
                            &stats.MaxChislo4};
  *fields[level - 1] = record;
  if (score > record) statistics.WriteText(row, ui::IntToStr(score));
}

// The shortest game (shorter) or the longest. The reset caption "00:00:00" never comes
// from a recorded game, so it marks the first one. A time of the statistics reads back as a
// time of day, so a game of a day or more counts as the longest it can hold.
void RecordTime(Statistics& statistics, int row, bool shorter, std::int64_t game_time_ms) {
  game_time_ms = std::min(game_time_ms, ui::kMsPerDay - 1000);
  const ui::Label& label = statistics.View().ValueLabel(row);
  const std::int64_t shown = ui::StrToTime(label.Caption());
  const std::string text = ui::TimeToStr(game_time_ms);
  if (shorter ? shown > game_time_ms : shown < game_time_ms) statistics.WriteText(row, text);
  if (label.Caption() == Row(row).reset) statistics.WriteText(row, text);
}

}  // namespace

std::int32_t AddWinBonus(std::int32_t score, const Stats& stats, int level) {
  const std::int64_t share = stats.*Row(RowsOfLevel(level).win_share).field;
  return Saturated(score + 2 * share);
}

void RecordResult(Statistics& statistics, int level, Result result, std::int32_t score,
                  std::int64_t game_time_ms) {
  RecordAverage(statistics);
  Increment(statistics, kTotalRows.games);
  Increment(statistics, OutcomeRow(kTotalRows, result));
  WriteShares(statistics, kTotalRows);
  RecordLevelRecord(statistics, level, score);
  const LevelRows rows = RowsOfLevel(level);
  Increment(statistics, rows.games);
  Increment(statistics, OutcomeRow(rows, result));
  WriteShares(statistics, rows);
  RecordTime(statistics, kRowMinTime, true, game_time_ms);
  RecordTime(statistics, kRowMaxTime, false, game_time_ms);
}

}  // namespace kn::stats
