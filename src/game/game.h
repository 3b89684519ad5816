// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/board.h"
#include "game/game_clock.h"
#include "history/game_history.h"
#include "media/media.h"
#include "stats/statistics.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace kn::game {

enum class Outcome { kOpen, kComputerWins, kPlayerWins, kDraw };

// The game on the board: a new game and who opens it, the player's move and its score,
// the computer's turn at each level, and the end of a game with its display.
class Game {
 public:
  // The level menu: N4 and its four items N11, N21, N31, N41 in level order.
  struct LevelMenu {
    ui::MenuItem& n4;
    std::array<ui::MenuItem*, 4> items;
  };
  Game(ui::Application& app, stats::Statistics& statistics, history::GameHistory& history,
       media::Media& media, media::GameClock& clock, ui::StatusBar& status_bar1, LevelMenu menu);
  void AddTo(ui::Form& form);

  void N2Click();
  void InformClick() { N2Click(); }
  // The player's click on cell 1..9.
  void CellClick(int cell);
  // One computer turn at level 1..4.
  void TurnTimer(int level);
  void FinalTimer();
  void Final2Timer();
  void Final3Timer();

  ui::Timer& Slojnost(int level) { return *turn_timers_.at(level - 1); }
  Board& GetBoard() { return board_; }
  std::int32_t Chislo() const { return chislo_; }

  // Told once a finished game is recorded, or its recording failed part way: the statistics
  // have changed either way. Answers what the status bar must say, empty when nothing.
  std::function<std::string()> OnRecorded;

  ui::Panel Inform{"Inform", {5, 2, 276, 87}};
  ui::Timer Final;
  ui::Timer Final2;
  ui::Timer Final3;

 private:
  void PlayTurn(int level);
  Outcome CheckOutcome();
  void EndGame(int level, Outcome outcome);
  void ScoreMove(int cell);
  void StartCheckedLevelTurn();
  void ShowMessage(const std::string& message);

  ui::Application& app_;
  stats::Statistics& statistics_;
  history::GameHistory& history_;
  media::Media& media_;
  media::GameClock& clock_;
  ui::StatusBar& status_bar1_;
  LevelMenu menu_;
  Board board_;
  std::array<std::unique_ptr<ui::Timer>, 4> turn_timers_;
  std::int32_t chislo_ = 0;
};

}  // namespace kn::game
