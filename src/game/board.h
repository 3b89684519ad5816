// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "ai/board.h"
#include "ui/controls.h"

namespace kn::game {

inline constexpr const char* kCross = "X";   // the computer's mark
inline constexpr const char* kNought = "0";  // the player's mark (the digit zero)
inline constexpr ui::Color kCrossColor = ui::clBlue;
inline constexpr ui::Color kNoughtColor = ui::clRed;

// The nine cell buttons and the bevel that locks them. A cell's content is its caption, a
// winning line is its raised buttons, and the lock is the bevel lying in front. The
// end-of-game display blinks captions away; a blinked cell's mark is then the one its
// colour was written in, so the board never keeps a second copy of its marks.
class Board {
 public:
  Board();
  // Puts the bevel and the cells on the form, the bevel behind, and registers them.
  void AddTo(ui::Form& form);

  ui::SpeedButton& Cell(int cell) { return cells_.at(cell - 1); }
  const ui::SpeedButton& Cell(int cell) const { return cells_.at(cell - 1); }
  ui::Bevel& Bevel1() { return bevel_; }

  bool IsEmpty(int cell) const { return Mark(cell).empty(); }
  // What the cell holds, kCross, kNought or nothing, whatever the display shows for the moment.
  std::string Mark(int cell) const;
  // Colour first, then caption, as for every mark.
  void WriteMark(int cell, const char* mark, ui::Color color);
  void RaiseLine(const ai::Line& line);
  void FlattenAll();
  // Also ends the end-of-game display.
  void ClearAll();
  // One phase of the end-of-game display: the raised line's marks come and go, or every cell
  // says the draw's caption in turn with nothing.
  void BlinkLine();
  void BlinkDraw();
  void LockBoard();
  void UnlockBoard();
  bool Locked() const;
  // The marks as the move choices and the outcome check read them.
  ai::Board Snapshot() const;

 private:
  enum class Display { kMarks, kLine, kDraw };

  ui::Bevel bevel_{"Bevel1", {5, 91, 276, 246}};
  std::array<ui::SpeedButton, 9> cells_;
  Display display_ = Display::kMarks;
};

}  // namespace kn::game
