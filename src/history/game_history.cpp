// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/game_history.h"

#include <exception>

namespace kn::history {

std::string GameHistory::Keep(int level, stats::Result result, std::int32_t score,
                              std::int64_t duration_ms) {
  // The clock is read once for both fields, so a game ending around midnight cannot pair one day's
  // date with the other day's time.
  const std::int64_t now = clock_.LocalMs();
  const GameRow row{.date = ui::Clock::DateAt(now),
                    .time_of_day_s = static_cast<std::int32_t>(ui::Clock::TimeOfDayAt(now) / 1000),
                    .level = level,
                    .result = result,
                    .score = score,
                    .duration_s = duration_ms / 1000};
  try {
    AppendRow(path_, row);
  } catch (const std::exception& failure) {  // ui::Error with the cause, or out of memory
    return std::string("История не записана: ") + failure.what();
  }
  // Reached only after AppendRow returned without throwing, so a listener never shows a row that
  // the file lacks.
  if (OnKept) OnKept(row);
  return {};
}

}  // namespace kn::history
