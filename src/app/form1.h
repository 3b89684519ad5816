// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>

#include "game/game.h"
#include "game/game_clock.h"
#include "history/history_window.h"
#include "media/media.h"
#include "stats/autosave.h"
#include "stats/statistics.h"
#include "stats/stats_commands.h"
#include "stats/stats_view.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/value_list.h"

namespace kn::app {

inline constexpr const char* kCaption = "Крестики-нолики";

// The one window: its components at their design places, its menu and status bars, and
// the handlers of every command, click and timer.
class TForm1 {
 public:
  explicit TForm1(ui::Application& app);

  void FormCreate();
  void N3Click();
  void N11Click() { SelectLevel(1); }
  void N21Click() { SelectLevel(2); }
  void N31Click() { SelectLevel(3); }
  void N41Click() { SelectLevel(4); }

  ui::Form Form1{"Form1", 725, 376};

  // Main menu, top to bottom.
  ui::MenuItem N1{"N1", "Система"};
  ui::MenuItem N2{"N2", "Новая игра"};
  ui::MenuItem N12{"N12", "Загрузить..."};
  ui::MenuItem N15{"N15", "Сохранить"};
  ui::MenuItem N10{"N10", "Сохранить как..."};
  ui::MenuItem N13{"N13", "-"};
  ui::MenuItem N3{"N3", "Выход"};
  ui::MenuItem N5{"N5", "Параметры"};
  ui::MenuItem N6{"N6", "Обнулить статистику"};
  ui::MenuItem N9{"N9", "Показать статистику"};
  ui::MenuItem N7{"N7", "Фоновый звук"};
  ui::MenuItem N8{"N8", "Видео"};
  ui::MenuItem N17{"N17", "История игр..."};
  ui::MenuItem N4{"N4", "Уровень сложности"};
  ui::MenuItem N11{"N11", "Уровень 1"};
  ui::MenuItem N21{"N21", "Уровень 2"};
  ui::MenuItem N31{"N31", "Уровень 3"};
  ui::MenuItem N41{"N41", "Уровень 4"};
  ui::MenuItem N14{"N14", "?"};
  ui::MenuItem N18{"N18", "Справка"};
  ui::MenuItem N16{"N16", "О программе"};

  ui::StatusBar StatusBar1{"StatusBar1",
                           {{"...", 170},
                            {"Уровень 1", 115},
                            {"Разработчик: Дулмеро", 200},
                            {"[v. 1.2]", 43},
                            {"0:00:00", 50}}};
  ui::StatusBar StatusBar2{"StatusBar2",
                           {{"Разработчик: Дулмеро", 170}, {"[v. 1.2]", 43}, {"0:00:00", 50}}};
  ui::ValueList Setup{"Setup", {158, 5, 119, 52}};

  stats::StatsView statsView;
  stats::Statistics statistics{Setup, statsView};
  stats::AutoSave autoSave{statistics};
  media::GameClock clock;
  media::Media media;
  history::GameHistory gameHistory;
  game::Game game;
  stats::StatsCommands statsCommands;
  history::HistoryWindow historyWindow;

  // Where the help and "О программе" say the game folder's files are kept, for a skin whose folder is not one
  // the player can open (the browser's storage); empty: the folder itself, named in full.
  std::string filesPlace;

 private:
  void BuildMenu();
  void SelectLevel(int level);
  // Keeps the autosave what "Выход" would write now, so that a kill, a crash or a power cut
  // loses at most the game in play. No box in the middle of play: a failure shows in the
  // status bar, and the next save tries again.
  void KeepAutoSaveCurrent();
  // Runs a command that replaces statistics, keeping the autosave current even when the
  // command fails part way.
  void ReplacingStatistics(void (stats::StatsCommands::*command)());

  ui::Application& app_;
  std::array<ui::MenuItem*, 4> level_items_{&N11, &N21, &N31, &N41};
};

}  // namespace kn::app
