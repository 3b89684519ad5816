// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_window.h"

#include <gtest/gtest.h>

#include "stats/stats_file.h"

namespace kn::test {

std::string StatsFileWith(std::initializer_list<std::pair<int, std::string>> rows) {
  std::vector<std::string> lines = stats::FreshLines();
  for (const auto& [row, line] : rows) lines.at(row - 1) = line;
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

TestWindow::TestWindow() : app({clock, random, errors, dialogs, media}), form(app) {
  form.game.Inform.AttachView(&news);
}

void TestWindow::ClickAt(int x, int y) {
  ui::Control* target = form.Form1.ControlAt(x, y);
  if (target != nullptr) app.Dispatch([target] { target->Click(); });
}

void TestWindow::ClickCell(int cell) {
  const ui::Rect& b = form.game.GetBoard().Cell(cell).Bounds();
  ClickAt(b.left + b.width / 2, b.top + b.height / 2);
}

void TestWindow::Choose(ui::MenuItem& item) {
  ASSERT_TRUE(item.Enabled()) << item.Name() << " is disabled";
  if (item.OnClick) app.Dispatch(item.OnClick);
}

std::string TestWindow::GameState() {
  std::string state = Board() + " " + form.game.Inform.Caption();
  for (int level = 1; level <= 4; ++level)
    state += form.game.Slojnost(level).Enabled() ? " T" : " -";
  return state + " " + std::to_string(form.game.Chislo()) + " " +
         std::to_string(form.statistics.Counters().TotalGames);
}

std::string TestWindow::Label(const std::string& name) {
  return form.statsView.LabelNamed(name).Caption();
}

std::string TestWindow::Board() {
  std::string board;
  for (int cell = 1; cell <= 9; ++cell) board += Cell(cell).empty() ? "." : Cell(cell);
  return board;
}

void TestWindow::SetBoard(const std::string& cells) {
  game::Board& board = form.game.GetBoard();
  board.ClearAll();
  for (int cell = 1; cell <= 9; ++cell) {
    const char mark = cells.at(cell - 1);
    if (mark != '.')
      board.WriteMark(cell, mark == 'X' ? game::kCross : game::kNought,
                      mark == 'X' ? ui::clBlue : ui::clRed);
  }
}

void TestWindow::WinAGame() {
  random.Script({2});
  Choose(form.N2);
  SetBoard("00..X.X..");
  ClickCell(3);
  Advance(250);
}

bool TestWindow::PlayOut() {
  for (int step = 0; step < 20 && !form.N4.Enabled(); ++step) {
    for (int cell = 1; cell <= 9; ++cell)
      if (Cell(cell).empty()) {
        ClickCell(cell);
        break;
      }
    Advance(1000);
  }
  return form.N4.Enabled();
}

}  // namespace kn::test
