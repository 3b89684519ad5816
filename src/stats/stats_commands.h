// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "stats/autosave.h"
#include "stats/statistics.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/file_dialog.h"

namespace kn::stats {

// The statistics commands of the menu: show or hide the view, reset, load, save, save as.
class StatsCommands {
 public:
  struct Window {
    ui::Form& form;
    ui::MenuItem& n9;
    ui::StatusBar& status_bar1;  // its first panel tells where replaced statistics went
    ui::StatusBar& status_bar2;
    std::string caption;  // the window's caption before a file name is added
  };
  StatsCommands(ui::Application& app, Statistics& statistics, const AutoSave& autosave,
                Window window);
  void AddTo(ui::Form& form);

  void N9Click();
  void N6Click();
  void N12Click();
  void N10Click();
  void N15Click();

  // 1 when the last statistics file was chosen by a load, 0 by a save as.
  int FileFromLoad() const { return file_from_load_; }

  ui::FileDialog OD;
  ui::FileDialog SD;

 private:
  void SaveAndReadBack(const std::string& path);
  // Keeps the statistics the command is about to replace (see KeepReplacedStatistics) and
  // says where; throws ui::Error, before anything is replaced, when they cannot be kept.
  void KeepReplaced(std::string_view command);
  void ShowFileInCaption(const std::string& path);

  const ui::Clock& clock_;
  Statistics& statistics_;
  const AutoSave& autosave_;
  Window window_;
  int file_from_load_ = 0;
};

}  // namespace kn::stats
