// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board.h"

namespace kn::game {
namespace {

constexpr int kGridLeft = 8, kGridTop = 94, kCellWidth = 90, kCellHeight = 80;
constexpr const char* kDrawCaption = "Ничья";

const char* MarkIn(ui::Color color) {
  return color == kCrossColor ? kCross : kNought;
}

// btnX<column>Y<row> at its place in the grid.
ui::SpeedButton MakeCell(int cell) {
  const int column = (cell - 1) % 3, row = (cell - 1) / 3;
  return ui::SpeedButton(
      "btnX" + std::to_string(column + 1) + "Y" + std::to_string(row + 1),
      {kGridLeft + column * kCellWidth, kGridTop + row * kCellHeight, kCellWidth, kCellHeight});
}

// What a screen reader says of a cell: its number and what it holds.
std::string Describe(int cell, const std::string& mark) {
  const std::string content = mark.empty()      ? "пусто"
                              : mark == kNought ? "нолик"
                              : mark == kCross  ? "крестик"
                                                : mark;
  return "Клетка " + std::to_string(cell) + ": " + content;
}

}  // namespace

Board::Board()
    : cells_{MakeCell(1), MakeCell(2), MakeCell(3), MakeCell(4), MakeCell(5),
             MakeCell(6), MakeCell(7), MakeCell(8), MakeCell(9)} {
  for (int cell = 1; cell <= 9; ++cell) {
    Cell(cell).SetFont({"MS Sans Serif", 32, true, true, false});
    Cell(cell).SetAccessibleName([this, cell] { return Describe(cell, Mark(cell)); });
  }
}

void Board::AddTo(ui::Form& form) {
  form.Add(bevel_);
  form.Register(bevel_);
  ui::KeyGrid::Places places{};
  for (int cell = 1; cell <= 9; ++cell) {
    form.Add(Cell(cell));
    form.Register(Cell(cell));
    places[cell - 1] = &Cell(cell);
  }
  form.SetKeyGrid(ui::KeyGrid(places));
}

std::string Board::Mark(int cell) const {
  const ui::SpeedButton& button = Cell(cell);
  const bool blinked = display_ == Display::kDraw || (display_ == Display::kLine && !button.Flat());
  return blinked ? MarkIn(button.FontColor()) : button.Caption();
}

void Board::WriteMark(int cell, const char* mark, ui::Color color) {
  Cell(cell).SetFontColor(color);
  Cell(cell).SetCaption(mark);
}

void Board::RaiseLine(const ai::Line& line) {
  for (int cell : line.cells) Cell(cell).SetFlat(false);
}

void Board::FlattenAll() {
  for (auto& cell : cells_) cell.SetFlat(true);
}

void Board::ClearAll() {
  const bool ends_display = display_ != Display::kMarks;
  display_ = Display::kMarks;
  for (auto& cell : cells_) {
    cell.SetCaption("");
    // A cell blinked to nothing keeps its caption but now holds nothing for a reader too.
    if (ends_display) cell.AccessibleNameChanged();
  }
}

void Board::BlinkLine() {
  display_ = Display::kLine;
  for (int cell = 1; cell <= 9; ++cell) {
    ui::SpeedButton& button = Cell(cell);
    if (!button.Flat()) button.SetCaption(button.Caption().empty() ? Mark(cell) : "");
  }
}

void Board::BlinkDraw() {
  display_ = Display::kDraw;
  for (auto& cell : cells_) cell.SetCaption(cell.Caption().empty() ? kDrawCaption : "");
}

void Board::LockBoard() { bevel_.Parent()->BringToFront(bevel_); }

void Board::UnlockBoard() { bevel_.Parent()->SendToBack(bevel_); }

bool Board::Locked() const {
  const ui::Container& parent = *bevel_.Parent();
  for (const auto& cell : cells_)
    if (parent.StackIndex(cell) > parent.StackIndex(bevel_)) return false;
  return true;
}

ai::Board Board::Snapshot() const {
  ai::Board board;
  for (int cell = 1; cell <= 9; ++cell) {
    const std::string mark = Mark(cell);
    board[cell - 1] = mark.empty()      ? ai::kEmpty
                      : mark == kCross  ? ai::kCross
                      : mark == kNought ? ai::kNought
                                        : ai::kOther;
  }
  return board;
}

}  // namespace kn::game
