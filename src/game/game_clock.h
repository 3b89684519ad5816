// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace kn::media {

// Measures the game in progress and shows it in both status bars. The window's Tag counts
// ticks: 0 means the next tick starts the count.
class GameClock {
 public:
  static constexpr int kClockPanel1 = 4;  // StatusBar1
  static constexpr int kClockPanel2 = 2;  // StatusBar2

  GameClock(ui::Application& app, ui::Form& form, ui::StatusBar& bar1, ui::StatusBar& bar2);

  // New game: the next tick starts the count from zero; a running timer keeps its rhythm.
  void Restart();
  void Stop() { Timer.SetEnabled(false); }
  void TimerTimer();
  // Length of the game at the last tick, in ms.
  std::int64_t GameTime() const { return game_time_; }

  ui::Timer Timer;

 private:
  const ui::Clock& clock_;
  ui::Form& form_;
  ui::StatusBar& bar1_;
  ui::StatusBar& bar2_;
  std::int64_t start_time_ = 0;  // steady time of the first tick
  std::int64_t game_time_ = 0;
};

}  // namespace kn::media
