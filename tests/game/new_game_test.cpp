// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "media/media_files.h"
#include "support/test_window.h"
#include "ui/scratch.h"

namespace kn::game {
namespace {

using test::StatsFileWith;
using test::TestWindow;
using test::WriteFile;

struct NewGameTest : ::testing::Test {
  NewGameTest() { w.Create(); }
  // A new game whose opener draw is given: 0 or 1 the computer, 2 the player.
  void NewGame(int draw) {
    w.random.Script({draw});
    w.Choose(w.form.N2);
  }
  Board& board() { return w.form.game.GetBoard(); }
  bool TurnPending(int level) { return w.form.game.Slojnost(level).Enabled(); }

  TestWindow w;
};

TEST_F(NewGameTest, TheDrawDecidesWhoOpens) {
  for (int draw : {0, 1, 2}) {
    w.form.game.Inform.SetCaption("Вы проиграли!");
    w.form.game.Inform.SetFontColor(ui::clRed);
    NewGame(draw);
    const bool computer = draw != 2;
    EXPECT_EQ(ui::Rnd, draw);
    EXPECT_EQ(TurnPending(1), computer) << draw;
    EXPECT_EQ(board().Locked(), computer) << draw;
    // The last game's result gives way at once: the board is locked for the computer's turn.
    EXPECT_EQ(w.form.game.Inform.Caption(), computer ? "Ход Cpu" : "Ваш ход") << draw;
    EXPECT_EQ(w.form.game.Inform.FontColor(), ui::clBlack);
    EXPECT_FALSE(w.form.N4.Enabled());
    EXPECT_TRUE(w.form.clock.Timer.Enabled());
    EXPECT_EQ(w.form.Form1.Tag(), 0);
    EXPECT_EQ(w.form.game.Chislo(), 0);
  }
  EXPECT_EQ(w.random.reseeds(), 3);
}

TEST_F(NewGameTest, TheFirstGameRecordsBothDatesLaterOnlyTheLast) {
  NewGame(2);
  EXPECT_EQ(w.Label("Label25"), "15.12.2026");
  EXPECT_EQ(w.Label("Label26"), "15.12.2026");

  TestWindow loaded;
  WriteFile("Save/AutoSave.ini",
            StatsFileWith({{37, "DateBegin=01.02.2025"}, {38, "DateEnd=03.04.2025"},
                           {39, "Total Games=3"}}));
  loaded.Create();
  loaded.random.Script({2});
  loaded.Choose(loaded.form.N2);
  EXPECT_EQ(loaded.Label("Label25"), "01.02.2025");
  EXPECT_EQ(loaded.Label("Label26"), "15.12.2026");
  EXPECT_EQ(loaded.form.statistics.GetStore().RowValue(38), "15.12.2026");
}

TEST_F(NewGameTest, AStoreWithoutTheDateRowsStopsTheNewGameThere) {
  w.form.Setup.Lines().resize(10);
  NewGame(2);
  ASSERT_EQ(w.errors.messages.size(), 1u);
  EXPECT_TRUE(w.form.N4.Enabled());  // the steps after the failed read were not done
  EXPECT_FALSE(w.form.clock.Timer.Enabled());
  EXPECT_TRUE(board().Locked());
}

TEST_F(NewGameTest, ALockedBoardLosesTheClickForGood) {
  NewGame(0);
  w.ClickCell(5);
  EXPECT_EQ(w.Board(), ".........");
  w.random.Script({0});  // the computer takes cell 1
  w.Advance(250);
  EXPECT_EQ(w.Board(), "X........");
  EXPECT_FALSE(board().Locked());
  EXPECT_TRUE(w.media.calls.empty());  // no click sound either
}

TEST_F(NewGameTest, OneNoughtPerTurn) {
  NewGame(2);
  w.ClickCell(1);
  w.ClickCell(2);
  EXPECT_EQ(w.Board(), "0........");
  EXPECT_TRUE(board().Locked());
  w.random.Script({4});
  w.Advance(250);
  EXPECT_EQ(w.Board(), "0...X....");
  w.ClickCell(2);
  EXPECT_EQ(w.Board(), "00..X....");
}

TEST_F(NewGameTest, APendingTurnDoesNotPlayOnANewGameThePlayerOpens) {
  w.Choose(w.form.N41);
  NewGame(2);
  w.ClickCell(1);
  EXPECT_TRUE(TurnPending(4));
  NewGame(2);
  for (int level = 1; level <= 4; ++level) EXPECT_FALSE(TurnPending(level));
  w.Advance(2000);
  EXPECT_EQ(w.Board(), ".........");
  EXPECT_EQ(w.form.game.Inform.Caption(), "Ваш ход");
}

TEST_F(NewGameTest, TheMoveScore) {
  struct Case {
    const char* before;  // the board before the scored click; cell 4 is the first "0"
    int cell;
    std::int32_t score;
  };
  const Case cases[] = {
      {"...0.....", 5, 4},      // LineY2 gives 2 (4 holds "0", 6 is empty)
      {"X..0....X", 5, 12},     // LineD1 gives 3, LineY2 gives 2
      {"X0X0.0X.X", 5, 36},     // (1 + 1) x 18: both diagonals 3, LineX2 2
      {"...0...0.", 2, 4},      // LineX2 gives 2 through 8, LineY1 nothing
  };
  for (const Case& c : cases) {
    NewGame(2);
    w.ClickCell(4);  // the first move scores 1, whatever the cell
    ASSERT_EQ(w.form.game.Chislo(), 1);
    w.form.game.Slojnost(1).SetEnabled(false);
    w.SetBoard(c.before);
    board().UnlockBoard();
    w.ClickCell(c.cell);
    EXPECT_EQ(w.form.game.Chislo(), c.score) << c.before;
  }
}

TEST_F(NewGameTest, AClickOnAMarkOnlySoundsTheGong) {
  WriteFile(media::kClickWav, "x");
  WriteFile(media::kGongWav, "x");
  NewGame(2);
  w.ClickCell(5);
  board().UnlockBoard();
  w.form.game.Slojnost(1).SetEnabled(false);
  w.media.calls.clear();
  w.ClickCell(5);
  EXPECT_EQ(w.media.calls, (std::vector<std::string>{"MP open Data base/Sound/Gong.wav",
                                                     "MP play Data base/Sound/Gong.wav"}));
  EXPECT_EQ(w.form.game.Chislo(), 1);
  EXPECT_FALSE(w.form.game.Slojnost(1).Enabled());
  EXPECT_EQ(board().Cell(5).FontColor(), ui::clRed);
}

TEST_F(NewGameTest, TheClickSoundNeedsBothFiles) {
  WriteFile(media::kClickWav, "x");
  NewGame(2);
  w.ClickCell(5);
  EXPECT_TRUE(w.media.calls.empty());
  EXPECT_EQ(w.Cell(5), "0");
  WriteFile(media::kGongWav, "x");
  NewGame(2);
  w.ClickCell(5);
  EXPECT_EQ(w.media.calls, (std::vector<std::string>{"MP open Data base/Sound/Click.wav",
                                                     "MP play Data base/Sound/Click.wav"}));
}

TEST_F(NewGameTest, TheCheckedLevelPlaysTheTurn) {
  ui::MenuItem* items[] = {&w.form.N11, &w.form.N21, &w.form.N31, &w.form.N41};
  for (int level = 1; level <= 4; ++level) {
    w.Choose(*items[level - 1]);
    NewGame(2);
    w.ClickCell(1);
    for (int other = 1; other <= 4; ++other) EXPECT_EQ(TurnPending(other), other == level);
    NewGame(2);
  }
}

TEST_F(NewGameTest, TheClockCountsFromItsFirstTick) {
  NewGame(2);
  auto panels = [&] {
    return w.form.StatusBar1.PanelText(4) + " " + w.form.StatusBar2.PanelText(2);
  };
  w.Advance(1000);
  EXPECT_EQ(panels(), "0:00:00 0:00:00");
  w.Advance(75'000);
  EXPECT_EQ(panels(), "0:01:15 0:01:15");
  w.Advance((60 * 60 + 48) * 1000);
  EXPECT_EQ(panels(), "1:02:03 1:02:03");
  w.Advance(500);
  NewGame(2);  // restarted mid-game: the running timer keeps its rhythm
  w.Advance(500);
  EXPECT_EQ(panels(), "0:00:00 0:00:00");
  w.Advance(2000);
  EXPECT_EQ(panels(), "0:00:02 0:00:02");
}

TEST(GameClock, AGameAcrossMidnightKeepsItsTrueLength) {
  TestWindow w;
  w.clock = ui::ManualClock({2026, 12, 31}, (23 * 3600 + 59 * 60 + 30) * 1000LL);
  w.Create();
  w.random.Script({2});
  w.Choose(w.form.N2);
  w.Advance(1000 + 45'000);
  EXPECT_EQ(w.form.StatusBar1.PanelText(4), "0:00:45");
  EXPECT_EQ(w.form.clock.GameTime(), 45'000);
}

}  // namespace
}  // namespace kn::game
