// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "history/game_history.h"
#include "history/history_file.h"
#include "ui/application.h"
#include "ui/charts.h"
#include "ui/controls.h"
#include "ui/input_controls.h"

namespace kn::history {

// The window "История игр": the games of the history file as charts and as a table, which
// is what a keyboard or a screen reader uses. It is a window of its own, hidden until
// the command opens it; it can be resized, and its charts follow.
class HistoryWindow {
 public:
  static constexpr int kMinWidth = 560;
  static constexpr int kMinHeight = 420;

  HistoryWindow(ui::Application& app, GameHistory& games);

  // The menu command: reads the file afresh and shows the window.
  void Open();
  void Close() { FormHistory.SetVisible(false); }
  // "Очистить историю": asks first, then moves the file aside as a .bak.
  void ClearClick();

  ui::Form FormHistory{"FormHistory", 900, 620};
  ui::Label LabelLevel{"LabelLevel", {}};
  ui::ComboBox ComboLevel{
      "ComboLevel", {}, {"Все уровни", "Уровень 1", "Уровень 2", "Уровень 3", "Уровень 4"}};
  ui::Button ButtonClear{"ButtonClear", {}};
  ui::Label LabelSummary{"LabelSummary", {}};
  ui::Label LabelResults{"LabelResults", {}};
  ui::BarChart ChartResults{"ChartResults", {}};
  ui::Label LabelScores{"LabelScores", {}};
  ui::PointChart ChartScores{"ChartScores", {}};
  ui::Label LabelShares{"LabelShares", {}};
  ui::BarChart ChartShares{"ChartShares", {}};
  ui::Label LabelGames{"LabelGames", {}};
  ui::Grid GridGames{"GridGames", {}};

 private:
  void Layout();
  void ShowAll();
  void ShowResults();
  void ShowSummary();
  void Take(const GameRow& row);

  ui::Application& app_;
  GameHistory& games_;
  History history_;
  std::string notice_;  // what the last read or clearing has to say
};

}  // namespace kn::history
