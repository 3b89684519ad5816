// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "media/media_files.h"
#include "support/test_window.h"
#include "ui/scratch.h"

namespace kn::game {
namespace {

using test::TestWindow;
using test::WriteFile;

struct TurnTest : ::testing::Test {
  TurnTest() { w.Create(); }
  // The player is to move on the given board ('X', '0', '.').
  void PlayerToMove(const std::string& cells) {
    w.random.Script({2});
    w.Choose(w.form.N2);
    w.SetBoard(cells);
  }
  std::string Raised() {
    std::string raised;
    for (int cell = 1; cell <= 9; ++cell)
      if (!board().Cell(cell).Flat()) raised += std::to_string(cell);
    return raised;
  }
  Board& board() { return w.form.game.GetBoard(); }
  Game& game() { return w.form.game; }
  // Everything that holds in the state Game over, whatever the outcome.
  void ExpectGameOver() {
    EXPECT_TRUE(board().Locked());
    EXPECT_TRUE(w.form.N4.Enabled());
    EXPECT_EQ(w.app.GetCursor(), ui::Cursor::kDefault);
    EXPECT_FALSE(w.form.clock.Timer.Enabled());
    for (int level = 1; level <= 4; ++level) EXPECT_FALSE(game().Slojnost(level).Enabled());
    EXPECT_EQ(w.form.StatusBar1.PanelText(4), "00:00:00");
  }

  TestWindow w;
};

TEST_F(TurnTest, TheComputerAnswersAndHandsTheTurnBack) {
  WriteFile(media::kCpuWav, "x");
  PlayerToMove(".........");
  w.ClickCell(5);
  EXPECT_EQ(game().Inform.Caption(), "Ход Cpu");
  w.random.Script({0});
  const int reseeds = w.random.reseeds();
  w.Advance(249);
  EXPECT_EQ(w.Board(), "....0....");
  EXPECT_EQ(game().Inform.Caption(), "Ход Cpu");
  w.Advance(1);
  EXPECT_EQ(w.Board(), "X...0....");
  EXPECT_EQ(board().Cell(1).FontColor(), ui::clBlue);
  EXPECT_EQ(game().Inform.Caption(), "Ваш ход");
  EXPECT_FALSE(board().Locked());
  EXPECT_FALSE(game().Slojnost(1).Enabled());
  EXPECT_EQ(w.app.GetCursor(), ui::Cursor::kDefault);
  EXPECT_EQ(w.random.reseeds(), reseeds + 1);
  EXPECT_EQ(w.media.calls.back(), "MP play Data base/Sound/Cpu.wav");
  EXPECT_EQ(ui::Rnd, 1);
}

TEST_F(TurnTest, ThePlayersWinIsFoundAtTheNextTickWithoutAnX) {
  PlayerToMove(".0..0.X..");
  w.ClickCell(8);
  EXPECT_EQ(game().Inform.Caption(), "Ход Cpu");  // the click itself does not look
  w.Advance(250);
  EXPECT_EQ(w.Board(), ".0..0.X0.");
  EXPECT_EQ(game().Inform.Caption(), "Вы выиграли!");
  EXPECT_EQ(game().Inform.FontColor(), ui::clGreen);
  EXPECT_EQ(Raised(), "258");
  EXPECT_TRUE(game().Final2.Enabled());
  ExpectGameOver();
  EXPECT_EQ(w.form.statistics.Counters().Victory1, 1);
  // The raised "0" blink every 500 ms, in red; nothing else changes.
  w.Advance(500);
  EXPECT_EQ(w.Board(), "......X..");
  w.Advance(500);
  EXPECT_EQ(w.Board(), ".0..0.X0.");
  EXPECT_EQ(board().Cell(5).FontColor(), ui::clRed);
  EXPECT_EQ(Raised(), "258");
}

TEST_F(TurnTest, ADrawMadeByThePlayer) {
  PlayerToMove("X0XX000X.");
  w.ClickCell(9);
  w.Advance(250);
  EXPECT_EQ(w.Board(), "X0XX000X0");
  EXPECT_EQ(game().Inform.Caption(), "Боевая ничья!");
  EXPECT_EQ(game().Inform.FontColor(), ui::clOlive);
  EXPECT_EQ(Raised(), "");
  EXPECT_TRUE(game().Final3.Enabled());
  ExpectGameOver();
  w.Advance(500);
  EXPECT_EQ(w.Board(), ".........");
  w.Advance(500);
  for (int cell = 1; cell <= 9; ++cell) EXPECT_EQ(w.Cell(cell), "Ничья");
  EXPECT_EQ(board().Cell(1).FontColor(), ui::clBlue);
  EXPECT_EQ(board().Cell(2).FontColor(), ui::clRed);
  EXPECT_EQ(w.form.statistics.Counters().NoGame1, 1);
}

TEST_F(TurnTest, TheComputersWinAndDrawComeInTheSameTick) {
  struct Case {
    const char* before;
    int click;
    int computer_cell;
    const char* message;
    const char* raised;
  };
  const Case cases[] = {
      {"...0X.X..", 1, 3, "Вы проиграли!", "753"},    // LineD2
      {"XX.00X0.X", 8, 3, "Вы проиграли!", "123"},    // LineY1 and LineX3: only the first
      {"XX00XX.0.", 9, 7, "Боевая ничья!", ""},       // the last cell, no line
  };
  for (const Case& c : cases) {
    PlayerToMove(c.before);
    w.ClickCell(c.click);
    w.random.Script({c.computer_cell - 1});
    w.Advance(250);
    EXPECT_EQ(w.Cell(c.computer_cell), "X") << c.before;
    EXPECT_EQ(game().Inform.Caption(), c.message) << c.before;
    std::string raised;
    for (char cell : std::string(c.raised)) raised += cell;
    std::sort(raised.begin(), raised.end());
    EXPECT_EQ(Raised(), raised) << c.before;
    ExpectGameOver();
  }
  EXPECT_EQ(w.form.statistics.Counters().GameOver1, 2);
  EXPECT_EQ(w.form.statistics.Counters().NoGame1, 1);
  EXPECT_EQ(w.form.statistics.Counters().MaxGames1, 3);
}

TEST_F(TurnTest, TheCheckLooksAtCrossesThenNoughtsThenTheFullBoard) {
  struct Case {
    const char* board;
    const char* message;
    const char* raised;
  };
  for (const Case& c : {Case{"000XXX...", "Вы проиграли!", "456"},
                        Case{"X0XX0X000", "Вы выиграли!", "789"},
                        Case{"0XX00X0X0", "Вы выиграли!", "147"}}) {
    PlayerToMove(c.board);
    board().LockBoard();
    game().Slojnost(1).SetEnabled(true);
    w.Advance(250);
    EXPECT_EQ(game().Inform.Caption(), c.message) << c.board;
    EXPECT_EQ(Raised(), c.raised) << c.board;
    EXPECT_EQ(w.Board(), c.board);
  }
}

TEST_F(TurnTest, WithVideoTheClipPlaysAndNothingBlinks) {
  WriteFile(media::kGameOverAvi, "x");
  WriteFile(media::kYouWinAvi, "x");
  w.Choose(w.form.N8);
  PlayerToMove("...0X.X..");
  w.ClickCell(1);
  w.random.Script({2});
  w.Advance(250);
  const ui::Animate& clip = w.form.media.Animate;
  EXPECT_TRUE(clip.Visible());
  EXPECT_TRUE(clip.Active());
  EXPECT_EQ(clip.FileName(), media::kGameOverAvi);
  EXPECT_FALSE(game().Final.Enabled());
  w.Advance(1500);
  EXPECT_EQ(w.Board(), "0.X0X.X..");
  // A draw has no clip and blinks as usual.
  PlayerToMove("X0XX000X.");
  EXPECT_FALSE(clip.Visible());
  EXPECT_FALSE(clip.Active());
  w.ClickCell(9);
  w.Advance(250);
  EXPECT_FALSE(clip.Visible());
  EXPECT_TRUE(game().Final3.Enabled());
}

TEST_F(TurnTest, ANewGameEndsTheDisplay) {
  PlayerToMove(".0..0.X..");
  w.ClickCell(8);
  w.Advance(250 + 500);
  w.random.Script({2});
  w.ClickAt(100, 40);  // the message panel
  EXPECT_EQ(w.Board(), ".........");
  EXPECT_EQ(Raised(), "");
  EXPECT_FALSE(game().Final2.Enabled());
  EXPECT_EQ(game().Inform.Caption(), "Ваш ход");
  EXPECT_EQ(game().Inform.FontColor(), ui::clBlack);
  w.Advance(2000);
  EXPECT_EQ(w.Board(), ".........");
}

TEST_F(TurnTest, AFailedTurnShowsItsErrorOnce) {
  w.form.statsView.LabelNamed("Label2").SetCaption("abc");
  PlayerToMove(".0..0.X..");
  w.ClickCell(8);
  w.Advance(5000);
  EXPECT_EQ(w.errors.messages.size(), 1u);
  EXPECT_FALSE(game().Slojnost(1).Enabled());
  EXPECT_EQ(game().Inform.Caption(), "Вы выиграли!");  // the state reached stays
}

}  // namespace
}  // namespace kn::game
