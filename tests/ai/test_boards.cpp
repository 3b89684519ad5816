// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_boards.h"

#include <set>
#include <utility>

namespace kn::ai::testing {
namespace {

// Plays out both openers' games depth first on one board changed in place, collecting each
// position where a move is due.
struct Walk {
  std::set<std::pair<Board, char>> visited;  // a board with equal counts has two movers
  std::set<Board> open;

  void From(Board& board, char mover) {
    // The emplace must come last: it records the position as well as testing it.
    if (AnyLineComplete(board) || Full(board) || !visited.emplace(board, mover).second) return;
    open.insert(board);
    const char next = mover == kCross ? kNought : kCross;
    for (int cell : EmptyCells(board)) {
      board[cell - 1] = mover;
      From(board, next);
      // Takes the mark back, so the next cell starts from the same position.
      board[cell - 1] = kEmpty;
    }
  }
};

}  // namespace

std::vector<Board> OpenBoardsOfRealGames() {
  Walk walk;
  for (char opener : {kCross, kNought}) {
    Board board;
    board.fill(kEmpty);
    walk.From(board, opener);
  }
  // The set has already merged boards reached by both openers.
  return {walk.open.begin(), walk.open.end()};
}

}  // namespace kn::ai::testing
