// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ai/board.h"

namespace kn::ai::testing {

// A board written row by row: "X" the computer, "0" the player, "." empty, "?" any
// other caption; spaces are only for the eye. "XX. 00. ..." has X on 1 and 2, 0 on 4, 5.
inline Board ParseBoard(std::string_view text) {
  Board board{};
  int cell = 0;
  for (char c : text) {
    if (c == ' ') continue;
    if (cell == 9) throw std::invalid_argument("more than nine cells: " + std::string(text));
    switch (c) {
      case 'X':
        board[cell++] = kCross;
        break;
      case '0':
        board[cell++] = kNought;
        break;
      case '.':
        board[cell++] = kEmpty;
        break;
      case '?':
        board[cell++] = kOther;
        break;
      default:
        throw std::invalid_argument("bad cell in board: " + std::string(text));
    }
  }
  if (cell != 9) throw std::invalid_argument("fewer than nine cells: " + std::string(text));
  return board;
}

// The board back in ParseBoard's notation, for failure messages.
inline std::string BoardText(const Board& board) {
  std::string text;
  for (int cell = 1; cell <= 9; ++cell) {
    const char c = At(board, cell);
    text += c == kEmpty ? '.' : c == kCross ? 'X' : c == kNought ? '0' : '?';
    if (cell % 3 == 0 && cell != 9) text += ' ';
  }
  return text;
}

inline std::vector<int> EmptyCells(const Board& board) {
  std::vector<int> cells;
  for (int cell = 1; cell <= 9; ++cell)
    if (IsEmpty(board, cell)) cells.push_back(cell);
  return cells;
}

inline bool AnyLineComplete(const Board& board) {
  for (const Line& line : kLines)
    if (LineComplete(board, line, kCross) || LineComplete(board, line, kNought)) return true;
  return false;
}

// Every board a game can show when a move is due: from the empty board, marks placed
// alternately with either side first, stopping at a complete line or a full board.
std::vector<Board> OpenBoardsOfRealGames();

}  // namespace kn::ai::testing
