// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "support/test_window.h"

namespace kn::game {
namespace {

// What a screen reader hears follows the board and the message as they change, also through
// the end-of-game display.
TEST(ReaderNames, CellsAndTheMessagePanelSayWhatTheyShow) {
  test::TestWindow w;
  w.Create();
  Board& board = w.form.game.GetBoard();
  EXPECT_EQ(w.form.game.Inform.AccessibleName(), "Новая игра");
  w.random.Script({2});
  w.Choose(w.form.N2);
  EXPECT_EQ(w.form.game.Inform.AccessibleName(), "Ваш ход");
  w.SetBoard("X0X0X00X.");
  for (const auto& [cell, name] : std::initializer_list<std::pair<int, const char*>>{
           {1, "Клетка 1: крестик"}, {2, "Клетка 2: нолик"}, {9, "Клетка 9: пусто"}})
    EXPECT_EQ(board.Cell(cell).AccessibleName(), name);
  w.ClickCell(9);  // a full board without a line: a draw
  w.Advance(250 + 500);  // the computer's turn finds the draw; the display empties the cells
  EXPECT_EQ(w.form.game.Inform.AccessibleName(), "Боевая ничья!");
  EXPECT_EQ(board.Cell(5).AccessibleName(), "Клетка 5: пусто");
  w.Advance(500);
  EXPECT_EQ(board.Cell(5).AccessibleName(), "Клетка 5: Ничья");
}

}  // namespace
}  // namespace kn::game
