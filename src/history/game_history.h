// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "history/game_row.h"
#include "history/history_file.h"
#include "ui/clock.h"

namespace kn::history {

// Keeps every finished game as a row of the history file, dated by the game's clock.
class GameHistory {
 public:
  explicit GameHistory(const ui::Clock& clock, std::string path = kHistoryPath)
      : clock_(clock), path_(std::move(path)) {}

  // Appends the game that has just ended. Never throws: a game that cannot be kept must not
  // stop the end of the game; answers why it was not kept, empty when it was.
  std::string Keep(int level, stats::Result result, std::int32_t score, std::int64_t duration_ms);
  const std::string& Path() const { return path_; }

  // Told of every row kept, so that an open history window can show it at once.
  std::function<void(const GameRow&)> OnKept;

 private:
  const ui::Clock& clock_;
  std::string path_;
};

}  // namespace kn::history
