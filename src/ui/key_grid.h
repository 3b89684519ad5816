// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace kn::ui {

class Control;

// Nine controls that the keyboard plays as a 3 x 3 grid, given row by row.
class KeyGrid {
 public:
  static constexpr int kSide = 3;
  using Places = std::array<Control*, kSide * kSide>;
  explicit KeyGrid(const Places& places) : places_(places) {}

  const Places& Controls() const { return places_; }
  // A digit key names its place by number, row by row: 1 top-left, 9 bottom-right.
  Control* ForDigit(int digit) const;
  // A key of the numeric keypad names the place where it lies on the pad: 7 top-left,
  // 3 bottom-right.
  Control* ForKeypadDigit(int digit) const;
  // The place a step of rows and columns away from a control; the edge of the grid holds.
  // Null for a control that is not in the grid.
  Control* Step(const Control& from, int rows, int columns) const;

 private:
  Places places_;
};

}  // namespace kn::ui
