// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stats/recording.h"
#include "ui/clock.h"

namespace kn::history {

// The first line of the history file: the names of its columns.
inline constexpr std::string_view kHeader = "date,time,level,result,score,duration";
// A row of ours is under 60 bytes; a longer line is no row of the history.
inline constexpr std::size_t kMaxRowBytes = 256;

// One finished game as the history keeps it.
struct GameRow {
  ui::Date date;                   // the day the game ended
  std::int32_t time_of_day_s = 0;  // when it ended, seconds since midnight
  int level = 1;                   // 1..4
  stats::Result result = stats::Result::kDraw;
  std::int32_t score = 0;       // as recorded, the win bonus included
  std::int64_t duration_s = 0;  // as the game clock showed it
  friend bool operator==(const GameRow&, const GameRow&) = default;
};

// "2026-12-16,07:01:02,1,win,12,0:01:15" and CR LF.
std::string FormatRow(const GameRow& row);
// One line without its line break, as RFC 4180 reads it (a field may be quoted). Nothing
// when the line is no valid row: a wrong number of columns, a value out of its form or
// range, an open quote, bytes that are not such text.
std::optional<GameRow> ParseRow(std::string_view line);

// "07:01:02": a time of day in seconds since midnight, as the file and the window show it.
std::string TimeOfDayText(std::int32_t seconds);

// The words the window uses for a result: "победа", "поражение", "ничья".
const char* ResultWord(stats::Result result);

}  // namespace kn::history
