// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace kn::ai {

// The board as the move choices see it: cell c (1..9, row by row) is cells[c - 1].
// Any caption other than "", "X" and "0" counts as neither mark and not empty.
inline constexpr char kEmpty = ' ';
inline constexpr char kCross = 'X';   // the computer
inline constexpr char kNought = '0';  // the player: the digit zero
inline constexpr char kOther = '?';
using Board = std::array<char, 9>;

inline char At(const Board& board, int cell) { return board[cell - 1]; }
inline bool IsEmpty(const Board& board, int cell) { return At(board, cell) == kEmpty; }

// The eight lines in their fixed order; this order breaks every tie.
struct Line {
  const char* name;
  std::array<int, 3> cells;
};
inline constexpr std::array<Line, 8> kLines{{
    {"LineY1", {1, 2, 3}},
    {"LineY2", {4, 5, 6}},
    {"LineY3", {7, 8, 9}},
    {"LineX1", {1, 4, 7}},
    {"LineX2", {2, 5, 8}},
    {"LineX3", {3, 6, 9}},
    {"LineD1", {1, 5, 9}},
    {"LineD2", {7, 5, 3}},
}};
inline constexpr int kLineY1 = 0, kLineY2 = 1, kLineY3 = 2, kLineX1 = 3, kLineX2 = 4,
                     kLineX3 = 5, kLineD1 = 6, kLineD2 = 7;

inline bool LineComplete(const Board& board, const Line& line, char mark) {
  for (int cell : line.cells)
    if (At(board, cell) != mark) return false;
  return true;
}

inline bool Full(const Board& board) {
  for (char c : board)
    if (c == kEmpty) return false;
  return true;
}

}  // namespace kn::ai
