// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/stats_commands.h"

#include <filesystem>

#include "files/file_errors.h"
#include "stats/replaced_stats.h"
#include "ui/utf8_path.h"

namespace kn::stats {
namespace {

// Runs the statistics commands of the menu against the store, the labels and the counters. A reset
// or a load first keeps the old statistics and only then replaces the store's lines, after which
// labels and counters are brought in line. The names held by the two dialogs, together with
// file_from_load_, decide which file a later reset or save writes to.
ui::FileDialog::Settings DialogSettings(ui::FileDialog::Kind kind, const char* title) {
  return {kind,
          title,
          {{"Ini files (*.ini)", "*.INI"}, {"All files (*.*)", "*.*"}},
          "Save",
          kind == ui::FileDialog::Kind::kSave ? "INI" : ""};
}

// The reset writes the keys share by share within each level, unlike the row order.
std::vector<int> ResetOrder() {
  std::vector<int> rows;
  for (int row = kFirstKeyRow; row <= RowsOfLevel(4).draws; ++row) rows.push_back(row);
  // After rows 3 to 22 come 23, 27, 31 for level 1, then 24, 28, 32 for level 2, and so on; with
  // rows 35 to 46 every key is written once, 20 + 12 + 12 = 44.
  for (int level = 1; level <= 4; ++level) {
    const LevelRows r = RowsOfLevel(level);
    rows.insert(rows.end(), {r.win_share, r.loss_share, r.draw_share});
  }
  for (int row = kRowMinTime; row <= kLastKeyRow; ++row) rows.push_back(row);
  return rows;
}

}  // namespace

StatsCommands::StatsCommands(ui::Application& app, Statistics& statistics, const AutoSave& autosave,
                             Window window)
    : OD("OD", DialogSettings(ui::FileDialog::Kind::kOpen, "Открытие своей статистики:"),
         app.Dialogs()),
      SD("SD", DialogSettings(ui::FileDialog::Kind::kSave, "Сохранение своей статистики:"),
         app.Dialogs()),
      clock_(app.GetClock()),
      statistics_(statistics),
      autosave_(autosave),
      window_(std::move(window)) {}

void StatsCommands::AddTo(ui::Form& form) {
  form.Register(OD);
  form.Register(SD);
}

void StatsCommands::N9Click() {
  window_.n9.SetChecked(!window_.n9.Checked());
  // Read after the toggle, so it is the new state.
  const bool shown = window_.n9.Checked();
  window_.form.SetOuterWidth(shown ? 733 : 291);
  window_.form.SetOuterHeight(shown ? 411 : 430);
  window_.status_bar2.SetVisible(!shown);
  window_.form.Realign();
}

void StatsCommands::N6Click() {
  // Must come before the first PutValue: it throws when the old statistics cannot be kept, and the
  // store is then still untouched.
  KeepReplaced(kBeforeReset);
  Store& store = statistics_.GetStore();
  for (int row : ResetOrder()) store.PutValue(Row(row).key, Row(row).reset);
  // Without a file chosen in either dialog, the reset goes to the autosave.
  if (OD.FileName().empty() && SD.FileName().empty()) autosave_.Save();
  if (file_from_load_ == 1 && !OD.FileName().empty()) SaveAndReadBack(OD.FileName());
  if (file_from_load_ == 0 && !SD.FileName().empty()) SaveAndReadBack(SD.FileName());
  statistics_.RefreshStatsView();
  statistics_.ResetCounters();
}

void StatsCommands::KeepReplaced(std::string_view command) {
  const std::string kept = KeepReplacedStatistics(statistics_.GetStore().Lines(), command, clock_);
  if (!kept.empty())
    window_.status_bar1.SetPanelText(0, "Прежняя статистика сохранена",
                                     "Прежняя статистика: " + QuotedPath(kept));
}

void StatsCommands::SaveAndReadBack(const std::string& path) {
  statistics_.GetStore().SaveFile(path);
  statistics_.GetStore().LoadFile(path);
}

void StatsCommands::N12Click() {
  file_from_load_ = 1;
  if (!OD.Execute()) return;
  // Read first: a file that is refused replaces nothing, so nothing needs keeping.
  std::vector<std::string> lines = Store::ReadLines(OD.FileName());
  // The new lines wait in a local variable until this succeeds, so a throw here leaves the current
  // statistics in place.
  KeepReplaced(kBeforeLoad);
  statistics_.GetStore().SetLines(std::move(lines));
  ShowFileInCaption(OD.FileName());
  // Labels and counters are both derived from the store, so they can follow only after SetLines.
  statistics_.RefreshStatsView();
  statistics_.ReadStatsFromStore();
}

void StatsCommands::N10Click() {
  file_from_load_ = 0;
  if (!SD.Execute()) return;
  statistics_.GetStore().SaveFile(SD.FileName());
  ShowFileInCaption(SD.FileName());
}

void StatsCommands::N15Click() {
  // N10Click may give SD a name, which is why the names are asked for again below instead of being
  // remembered.
  if (OD.FileName().empty() && SD.FileName().empty()) N10Click();
  if (!OD.FileName().empty()) statistics_.GetStore().SaveFile(OD.FileName());
  if (!SD.FileName().empty()) statistics_.GetStore().SaveFile(SD.FileName());
  if (!OD.FileName().empty()) ShowFileInCaption(OD.FileName());
  // When both dialogs hold a name, both files are written and the caption ends up with the one
  // from SD.
  if (!SD.FileName().empty()) ShowFileInCaption(SD.FileName());
}

void StatsCommands::ShowFileInCaption(const std::string& path) {
  const std::string name = ui::Utf8FromPath(ui::PathFromUtf8(path).filename());
  // Built from the original caption, not the current one, so that file names do not pile up:
  // "Save/a.ini" adds "   [a.ini]".
  window_.form.SetCaption(window_.caption + "   [" + name + "]");
}

}  // namespace kn::stats
