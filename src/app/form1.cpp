// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1.h"

#include "app/about.h"
#include "app/help.h"
#include "files/system_files.h"

namespace kn::app {

TForm1::TForm1(ui::Application& app)
    : clock(app, Form1, StatusBar1, StatusBar2),
      media(app, N7, N8),
      gameHistory(app.GetClock()),
      game(app, statistics, gameHistory, media, clock, StatusBar1, {N4, {&N11, &N21, &N31, &N41}}),
      statsCommands(app, statistics, autoSave, {Form1, N9, StatusBar1, StatusBar2, kCaption}),
      historyWindow(app, gameHistory),
      app_(app) {
  Form1.SetCaption(kCaption);
  app.SetMainWindow(Form1);
  Setup.SetVisible(false);
  game.AddTo(Form1);
  media.AddTo(Form1);
  statsView.AddTo(Form1);
  statsCommands.AddTo(Form1);
  Form1.Add(Setup);
  Form1.Add(StatusBar2);
  Form1.Add(StatusBar1);
  Form1.Dock(StatusBar1);
  Form1.Dock(StatusBar2);
  for (ui::Component* component :
       std::initializer_list<ui::Component*>{&Setup, &StatusBar1, &StatusBar2, &clock.Timer})
    Form1.Register(*component);
  BuildMenu();
}

void TForm1::BuildMenu() {
  ui::MenuItem& main = Form1.MainMenu();
  for (ui::MenuItem* top : {&N1, &N5, &N4, &N14}) main.Add(*top);
  for (ui::MenuItem* item : {&N2, &N12, &N15, &N10, &N13, &N3}) N1.Add(*item);
  for (ui::MenuItem* item : {&N6, &N9, &N7, &N8, &N17}) N5.Add(*item);
  for (ui::MenuItem* item : level_items_) N4.Add(*item);
  N14.Add(N18);
  N14.Add(N16);
  N11.SetChecked(true);
  // The keys every desktop program uses for these commands; "Выход" saves on Ctrl+Q as well.
  const std::pair<ui::MenuItem*, const char*> shortcuts[] = {
      {&N2, "Ctrl+N"},        {&N12, "Ctrl+O"}, {&N15, "Ctrl+S"},
      {&N10, "Ctrl+Shift+S"}, {&N3, "Ctrl+Q"},  {&N18, "F1"}};
  for (const auto& [item, keys] : shortcuts) item->SetShortCut(keys);

  N2.OnClick = [this] { game.N2Click(); };
  N12.OnClick = [this] { ReplacingStatistics(&stats::StatsCommands::N12Click); };
  N15.OnClick = [this] { statsCommands.N15Click(); };
  N10.OnClick = [this] { statsCommands.N10Click(); };
  N3.OnClick = [this] { N3Click(); };
  N6.OnClick = [this] { ReplacingStatistics(&stats::StatsCommands::N6Click); };
  N9.OnClick = [this] {
    statsCommands.N9Click();
    // Only the window's width changes: a player who cannot see it hears what came or went.
    Form1.Announce(N9.Checked() ? "Статистика показана: " + statsView.Totals()
                                : "Статистика скрыта");
  };
  N7.OnClick = [this] { media.N7Click(); };
  N8.OnClick = [this] { media.N8Click(); };
  N18.OnClick = [this] {
    app_.ShowInfo(
        HelpText(std::filesystem::current_path(), N2.ShortCut(), N3.ShortCut(), filesPlace));
  };
  N16.OnClick = [this] { app_.ShowInfo(AboutText(std::filesystem::current_path(), filesPlace)); };
  N17.OnClick = [this] { historyWindow.Open(); };
  // Every save of the statistics writes the history's waiting rows with them.
  autoSave.WriteThrough(
      [this](std::optional<std::string_view> statistics) { gameHistory.SaveWith(statistics); });
  // The save writes the game's row and its statistics together: the game is whole in both.
  game.OnRecorded = [this] {
    std::string failed = autoSave.SaveQuietly();
    stats::os::SavedWhole();
    return failed;
  };
  N11.OnClick = [this] { N11Click(); };
  N21.OnClick = [this] { N21Click(); };
  N31.OnClick = [this] { N31Click(); };
  N41.OnClick = [this] { N41Click(); };

  for (ui::MenuItem* item : {&N1, &N2,  &N12, &N15, &N10, &N13, &N3,  &N5,  &N6,  &N9, &N7,
                             &N8, &N17, &N4,  &N11, &N21, &N31, &N41, &N14, &N18, &N16})
    Form1.Register(*item);
}

void TForm1::FormCreate() {
  Form1.SetOuterWidth(291);
  game.GetBoard().LockBoard();
  game.Inform.SetFontColor(ui::clBlack);
  StatusBar1.SetPanelText(0, "Программа загружена");
  // What the last run's ending wrote down and a kill kept it from finishing is done first.
  const stats::AutoSave::Loaded loaded = autoSave.Load(gameHistory.CompleteJournal());
  if (const std::size_t waiting = gameHistory.Waiting(); waiting > 0)
    StatusBar1.SetPanelText(0, history::WaitingBrief(waiting), history::WaitingDetail(gameHistory));
  if (!loaded.notice.empty()) StatusBar1.SetPanelText(0, loaded.notice_brief, loaded.notice);
  if (!loaded.error.empty()) app_.ShowError(loaded.error);
}

void TForm1::N3Click() {
  autoSave.Save();
  stats::os::SavedWhole();
  Form1.Close();
}

void TForm1::KeepAutoSaveCurrent() {
  if (const std::string failed = autoSave.SaveQuietly(); !failed.empty())
    StatusBar1.SetPanelText(0, "Статистика не записана", failed);
  stats::os::SavedWhole();
}

void TForm1::ReplacingStatistics(void (stats::StatsCommands::*command)()) {
  try {
    (statsCommands.*command)();
  } catch (...) {
    KeepAutoSaveCurrent();
    throw;
  }
  KeepAutoSaveCurrent();
}

void TForm1::SelectLevel(int level) {
  level_items_[level - 1]->SetChecked(true);
  for (ui::MenuItem* item : level_items_)
    if (item != level_items_[level - 1]) item->SetChecked(false);
  StatusBar1.SetPanelText(1, level_items_[level - 1]->Caption());
  // The menu closes in silence: a player who cannot see the status bar hears the level.
  StatusBar1.Announce(level_items_[level - 1]->Caption());
}

}  // namespace kn::app
