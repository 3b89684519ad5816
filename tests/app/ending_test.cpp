// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ending.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "stats/stats_file.h"
#include "support/test_window.h"

namespace kn::app {
namespace {

using test::ReadFile;

constexpr const char* kAutoSave = "Save/AutoSave.ini";

// A run with one won game in it, and the way it ends.
struct EndingTest : ::testing::Test {
  EndingTest() {
    std::filesystem::create_directory("Save");
    w.Create();
    w.WinAGame();
  }
  std::string StoreBytes() { return stats::JoinLines(w.form.statistics.GetStore().Lines()); }
  bool Counted() { return ReadFile(kAutoSave).find("Total Games=1\r\n") != std::string::npos; }
  // The save will fail: a file stands where the folder "Save" belongs.
  void BreakTheFolder() {
    std::filesystem::remove_all("Save");
    test::WriteFile("Save", "");
  }

  test::TestWindow w;
  Ending ending{w.app, w.form.Form1, w.form.autoSave};
};

// A kill, a crash or a power cut loses at most the game in play: every finished game is on
// disk at once, as "Выход" would write it. A save that fails says why in the status bar, not in
// a box in the middle of play, and the next game saves again.
TEST_F(EndingTest, EveryFinishedGameIsOnDiskAtOnce) {
  EXPECT_TRUE(Counted());
  EXPECT_EQ(ReadFile(kAutoSave), StoreBytes());
  BreakTheFolder();
  w.WinAGame();
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Ошибка записи файлов");  // the history's too
  EXPECT_NE(w.form.StatusBar1.Panels()[0].detail.find("Статистика не записана: "),
            std::string::npos)
      << w.form.StatusBar1.Panels()[0].detail;
  EXPECT_TRUE(w.errors.messages.empty());
  std::filesystem::remove("Save");
  std::filesystem::create_directory("Save");
  w.WinAGame();
  EXPECT_EQ(ReadFile(kAutoSave), StoreBytes());
  EXPECT_NE(ReadFile(kAutoSave).find("Total Games=3\r\n"), std::string::npos);
}

TEST_F(EndingTest, TheDesktopsCloseSavesWhatExitSaves) {
  ASSERT_EQ(w.form.statistics.Counters().TotalGames, 1);
  EXPECT_TRUE(ending.CloseQuery());
  EXPECT_TRUE(Counted());
  EXPECT_EQ(ReadFile(kAutoSave), StoreBytes());
  const std::string closed = ReadFile(kAutoSave);
  std::filesystem::remove(kAutoSave);
  w.Choose(w.form.N3);
  EXPECT_EQ(ReadFile(kAutoSave), closed);
  EXPECT_TRUE(w.errors.messages.empty());
}

TEST_F(EndingTest, AfterExitTheWindowClosesWithoutASecondSave) {
  w.Choose(w.form.N3);
  std::filesystem::remove(kAutoSave);
  EXPECT_TRUE(ending.CloseQuery());
  EXPECT_EQ(ending.EndQuietly(), "");
  EXPECT_FALSE(std::filesystem::exists(kAutoSave));
}

TEST_F(EndingTest, AFailedSaveAtCloseAsksAndNoKeepsTheWindow) {
  BreakTheFolder();
  w.errors.answers = {false, true};
  EXPECT_FALSE(ending.CloseQuery());
  ASSERT_EQ(w.errors.messages.size(), 1u);
  for (const std::string& part :
       {test::Shown("Не удаётся создать файл «Save/AutoSave.ini»"), std::string("без сохранения")})
    EXPECT_NE(w.errors.messages[0].find(part), std::string::npos) << w.errors.messages[0];
  EXPECT_FALSE(w.form.Form1.Closed());
  EXPECT_TRUE(ending.CloseQuery());  // "Да"
  EXPECT_EQ(w.errors.messages.size(), 2u);
  EXPECT_TRUE(ending.CloseQuery());  // agreed once, as a logout asks and then closes
  EXPECT_EQ(w.errors.messages.size(), 2u);
  // A later close (the logout was cancelled) asks again.
  w.errors.answers = {false};
  EXPECT_FALSE(ending.CloseQuery());
  EXPECT_EQ(w.errors.messages.size(), 3u);
}

TEST_F(EndingTest, ASignalSavesAndClosesWithoutABox) {
  EXPECT_EQ(ending.EndQuietly(), "");
  EXPECT_TRUE(Counted());
  EXPECT_EQ(ReadFile(kAutoSave), StoreBytes());
  EXPECT_TRUE(w.form.Form1.Closed());
  EXPECT_TRUE(w.errors.messages.empty());
}

TEST_F(EndingTest, ASignalWhoseSaveFailsStillEndsAndSaysWhy) {
  BreakTheFolder();
  EXPECT_NE(ending.EndQuietly().find(test::Shown("Save/AutoSave.ini")), std::string::npos);
  EXPECT_TRUE(w.form.Form1.Closed());
  EXPECT_TRUE(w.errors.messages.empty());
}

}  // namespace
}  // namespace kn::app
