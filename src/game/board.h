// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "ai/board.h"
#include "ui/controls.h"

namespace kn::game {

inline constexpr const char* kCross = "X";   // the computer's mark, blue
inline constexpr const char* kNought = "0";  // the player's mark (the digit zero), red

// The nine cell buttons and the bevel that locks them. A cell's content is its caption, a
// winning line is its raised buttons, and the lock is the bevel lying in front.
class Board {
 public:
  Board();
  // Puts the bevel and the cells on the form, the bevel behind, and registers them.
  void AddTo(ui::Form& form);

  ui::SpeedButton& Cell(int cell) { return cells_.at(cell - 1); }
  const ui::SpeedButton& Cell(int cell) const { return cells_.at(cell - 1); }
  ui::Bevel& Bevel1() { return bevel_; }

  bool IsEmpty(int cell) const { return Cell(cell).Caption().empty(); }
  // Colour first, then caption, as for every mark.
  void WriteMark(int cell, const char* mark, ui::Color color);
  void RaiseLine(const ai::Line& line);
  void FlattenAll();
  void ClearAll();
  void LockBoard();
  void UnlockBoard();
  bool Locked() const;
  // The captions as the move choices and the outcome check read them.
  ai::Board Snapshot() const;

 private:
  void SetMark(int cell, const std::string& mark);

  ui::Bevel bevel_{"Bevel1", {5, 91, 276, 246}};
  std::array<ui::SpeedButton, 9> cells_;
  // What each cell holds, as a reader hears it: the end-of-game display blinks the captions,
  // but the cells keep their marks all the while.
  std::array<std::string, 9> marks_;
};

}  // namespace kn::game
