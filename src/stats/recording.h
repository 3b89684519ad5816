// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "stats/statistics.h"

namespace kn::stats {

enum class Result { kLoss, kWin, kDraw };  // as the player sees it

// The score of a won game with its bonus: twice the level's win share before this game. A
// loaded share can be any 32-bit value; the score stops at the 32-bit bounds.
std::int32_t AddWinBonus(std::int32_t score, const Stats& stats, int level);

// Records a finished game at a level (1..4) in counters, labels and store. The records and
// the two times are read back from their labels; the average score is left in ui::Rnd.
void RecordResult(Statistics& statistics, int level, Result result, std::int32_t score,
                  std::int64_t game_time_ms);

}  // namespace kn::stats
