// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "stats/stats_file.h"
#include "support/test_window.h"

namespace kn::app {
namespace {

using test::ReadFile;
using test::RecordingNews;
using test::StatsFileWith;
using test::TestWindow;
using test::WriteFile;

constexpr const char* kAutoSave = "Save/AutoSave.ini";

std::string FreshBytes() {
  std::string bytes;
  for (const std::string& line : stats::FreshLines()) bytes += line + "\r\n";
  return bytes;
}

TEST(Startup, ShowsTheNarrowWindowAtItsDesignState) {
  TestWindow w;
  w.Create();
  const TForm1& f = w.form;
  EXPECT_EQ(f.Form1.Caption(), "Крестики-нолики");
  EXPECT_EQ(f.Form1.Bounds().width, 283);
  EXPECT_EQ(f.Form1.Bounds().height, 376);
  EXPECT_EQ(f.game.Inform.Caption(), "");
  EXPECT_EQ(f.game.Inform.FontColor(), ui::clBlack);
  EXPECT_EQ(f.StatusBar1.PanelText(0), "Программа загружена");
  const std::vector<std::string> bar1{"Программа загружена", "Уровень 1", "Разработчик: Дулмеро",
                                      "[v. 1.2]", "0:00:00"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.StatusBar1.PanelText(i), bar1[i]);
  EXPECT_EQ(f.StatusBar2.PanelText(2), "0:00:00");
  EXPECT_EQ(f.StatusBar1.Bounds(), (ui::Rect{0, 357, 283, 19}));
  EXPECT_EQ(f.StatusBar2.Bounds(), (ui::Rect{0, 338, 283, 19}));
  EXPECT_TRUE(w.form.game.GetBoard().Locked());
  for (int cell = 1; cell <= 9; ++cell) {
    EXPECT_EQ(w.Cell(cell), "");
    EXPECT_TRUE(w.form.game.GetBoard().Cell(cell).Flat());
  }
  EXPECT_TRUE(w.errors.messages.empty());
}

TEST(Startup, DesignTimersAndMenu) {
  TestWindow w;
  struct TimerCase {
    const char* name;
    int interval;
    bool enabled;
  };
  for (const TimerCase& t : {TimerCase{"Slojnost1", 250, false}, {"Slojnost2", 500, false},
                             {"Slojnost3", 750, false}, {"Slojnost4", 1000, false},
                             {"Final", 500, false}, {"Final2", 500, false}, {"Final3", 500, false},
                             {"Timer", 1000, false}, {"Fon", 1, false}, {"Kontroler", 1, true}}) {
    auto* timer = dynamic_cast<ui::Timer*>(w.form.Form1.FindComponent(t.name));
    ASSERT_NE(timer, nullptr) << t.name;
    EXPECT_EQ(timer->Interval(), t.interval) << t.name;
    EXPECT_EQ(timer->Enabled(), t.enabled) << t.name;
  }
  std::string menu;
  for (ui::MenuItem* top : w.form.Form1.MainMenu().Items()) {
    menu += top->Caption() + ":";
    for (ui::MenuItem* item : top->Items())
      menu += " " + item->Caption() + (item->Checked() ? "[x]" : "");
    menu += "\n";
  }
  EXPECT_EQ(menu,
            "Система: Новая игра Загрузить... Сохранить Сохранить как... - Выход\n"
            "Параметры: Обнулить статистику Показать статистику Фоновый звук Видео История игр...\n"
            "Уровень сложности: Уровень 1[x] Уровень 2 Уровень 3 Уровень 4\n"
            "?: Справка О программе\n");
}

TEST(Startup, LoadsAValidFileIntoViewAndCounters) {
  TestWindow w;
  WriteFile(kAutoSave, StatsFileWith({{3, "max chislo_1=7"}, {7, "Max Games_1=3"},
                                      {23, "ProcentA1=37"}, {39, "Total Games=3"}}));
  w.Create();
  EXPECT_EQ(w.Label("Label2"), "7");
  EXPECT_EQ(w.Label("Label10"), "3");
  EXPECT_EQ(w.Label("Label8"), "37 %");
  EXPECT_EQ(w.Label("Label17"), "00:00:00");
  EXPECT_EQ(w.form.statistics.Counters().MaxGames1, 3);
  EXPECT_EQ(w.form.statistics.Counters().ProcentA1, 37);
  EXPECT_EQ(w.form.statistics.Counters().TotalGames, 3);
  EXPECT_EQ(w.form.statistics.Counters().MaxChislo1, 0);  // records are never loaded
  EXPECT_TRUE(w.errors.messages.empty());
}

TEST(Startup, WithoutAFileStartsFreshQuietlyAndExitWritesIt) {
  TestWindow w;
  w.Create();
  EXPECT_TRUE(w.errors.messages.empty());
  EXPECT_EQ(w.Label("Label32"), "0");
  EXPECT_EQ(w.Label("Label66"), "0 %");
  w.Choose(w.form.N3);  // no folder "Save": it is made
  EXPECT_TRUE(w.errors.messages.empty());
  EXPECT_EQ(ReadFile(kAutoSave), FreshBytes());
  EXPECT_TRUE(w.form.Form1.Closed());
}

TEST(Startup, ARefusedFileIsKeptAsBakAndReported) {
  TestWindow w;
  const std::string bad = StatsFileWith({{7, "Max Games_1=lots"}});
  WriteFile(kAutoSave, bad);
  w.Create();
  ASSERT_EQ(w.errors.messages.size(), 1u);
  const std::string& message = w.errors.messages[0];
  for (const std::string& part :
       {test::Shown("Save/AutoSave.ini"), std::string("строка 7"), std::string("AutoSave.ini.bak")})
    EXPECT_NE(message.find(part), std::string::npos) << message;
  EXPECT_EQ(ReadFile("Save/AutoSave.ini.bak"), bad);
  EXPECT_EQ(w.form.statistics.GetStore().Lines(), stats::FreshLines());
  EXPECT_EQ(w.Label("Label10"), "0");
  w.Choose(w.form.N3);
  EXPECT_EQ(ReadFile(kAutoSave), FreshBytes());
  EXPECT_EQ(ReadFile("Save/AutoSave.ini.bak"), bad);
}

TEST(Startup, AnUnreadableFileIsMovedAsideAndReported) {
  TestWindow w;
  std::filesystem::create_directories(kAutoSave);  // a folder where the file should be
  w.Create();
  ASSERT_EQ(w.errors.messages.size(), 1u);
  for (const std::string& part :
       {test::Shown("«Save/AutoSave.ini»: это папка"), test::Shown("«Save/AutoSave.ini.bak»")})
    EXPECT_NE(w.errors.messages[0].find(part), std::string::npos) << w.errors.messages[0];
  EXPECT_TRUE(std::filesystem::is_directory("Save/AutoSave.ini.bak"));
  EXPECT_EQ(w.form.statistics.GetStore().Lines(), stats::FreshLines());
  w.Choose(w.form.N3);
  EXPECT_EQ(ReadFile(kAutoSave), FreshBytes());
  EXPECT_TRUE(w.form.Form1.Closed());
}

TEST(Shutdown, ExitWritesEveryLineBackByteExact) {
  TestWindow w;
  std::string lf_file;
  for (const std::string& line : stats::SplitLines(StatsFileWith(
           {{1, "[My statistics]"}, {2, ""}, {3, "MAX CHISLO_1=5"}, {37, "DateBegin=01.02.2025"}})))
    lf_file += line + "\n";
  WriteFile(kAutoSave, lf_file.substr(0, lf_file.size() - 1));  // no final line break
  w.Create();
  w.Choose(w.form.N3);
  std::string expected;
  for (const std::string& line : stats::SplitLines(lf_file)) expected += line + "\r\n";
  EXPECT_EQ(ReadFile(kAutoSave), expected);
}

TEST(LevelCommands, CheckOneLevelNameItInTheStatusBarAndAnnounceIt) {
  TestWindow w;
  w.Create();
  RecordingNews status_news;
  w.form.StatusBar1.AttachView(&status_news);
  ui::MenuItem* items[] = {&w.form.N11, &w.form.N21, &w.form.N31, &w.form.N41};
  std::vector<std::string> announced;
  for (int level : {3, 3, 1, 4, 2}) {
    w.Choose(*items[level - 1]);
    for (int other = 1; other <= 4; ++other)
      EXPECT_EQ(items[other - 1]->Checked(), other == level) << level;
    const std::string name = "Уровень " + std::to_string(level);
    EXPECT_EQ(w.form.StatusBar1.PanelText(1), name);
    announced.push_back(name);  // chosen again, it is confirmed again
    EXPECT_EQ(status_news.heard, announced);
  }
  w.form.StatusBar1.AttachView(nullptr);
}

}  // namespace
}  // namespace kn::app
