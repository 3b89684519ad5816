// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/key_grid.h"

#include <algorithm>

namespace kn::ui {

// Turns digits and steps into indexes of one row-by-row array of nine places. Digits outside 1 to
// 9 give null.
Control* KeyGrid::ForDigit(int digit) const {
  if (digit < 1 || digit > kSide * kSide) return nullptr;
  return places_[digit - 1];
}

Control* KeyGrid::ForKeypadDigit(int digit) const {
  if (digit < 1 || digit > kSide * kSide) return nullptr;
  // The pad counts its rows from the bottom up.
  const int row = kSide - 1 - (digit - 1) / kSide;
  // Keypad 7 gives row 0, column 0; keypad 3 gives row 2, column 2, index 8.
  const int column = (digit - 1) % kSide;
  return places_[row * kSide + column];
}

Control* KeyGrid::Step(const Control& from, int rows, int columns) const {
  const auto it = std::find(places_.begin(), places_.end(), &from);
  if (it == places_.end()) return nullptr;
  const int index = static_cast<int>(it - places_.begin());
  // Row and column are clamped separately, so a step right from index 5 stays at 5 instead of
  // wrapping to 6.
  const int row = std::clamp(index / kSide + rows, 0, kSide - 1);
  const int column = std::clamp(index % kSide + columns, 0, kSide - 1);
  return places_[row * kSide + column];
}

}  // namespace kn::ui
