// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "headless_game.h"

#include <array>
#include <cstddef>

namespace kn::strength {
namespace {

using ai::Board;

bool Wins(const Board& board, char mark) {
  for (const ai::Line& line : ai::kLines)
    if (ai::LineComplete(board, line, mark)) return true;
  return false;
}

// A few cells, kept on the stack: a game makes up to nine such lists.
struct Cells {
  std::array<int, 9> cell;
  std::size_t size = 0;
  void Add(int c) { cell[size++] = c; }
  int PickOne(std::mt19937_64& engine) const {
    return cell[std::uniform_int_distribution<std::size_t>(0, size - 1)(engine)];
  }
};

Cells EmptyCells(const Board& board) {
  Cells cells;
  for (int cell = 1; cell <= 9; ++cell)
    if (ai::IsEmpty(board, cell)) cells.Add(cell);
  return cells;
}

// Minimax value of an open board for the side to move: +1 win, 0 draw, -1 loss. There
// are only 3^9 boards, so every value is worked out once and kept.
class Solver {
 public:
  // Value for `mover` of putting its mark on `cell`.
  int ValueOfMove(Board& board, int cell, char mover) {
    board[cell - 1] = mover;
    int value;
    if (Wins(board, mover))
      value = 1;
    else if (ai::Full(board))
      value = 0;
    else
      value = -ValueToMove(board, mover == ai::kCross ? ai::kNought : ai::kCross);
    board[cell - 1] = ai::kEmpty;
    return value;
  }

 private:
  static constexpr std::size_t kBoards = 19683;  // 3^9
  static constexpr signed char kUnknown = 2;

  int ValueToMove(Board& board, char mover) {
    signed char& known = memo_[Index(board) * 2 + (mover == ai::kCross)];
    if (known == kUnknown) {
      int best = -1;
      for (int cell = 1; cell <= 9 && best < 1; ++cell)
        if (ai::IsEmpty(board, cell)) {
          const int value = ValueOfMove(board, cell, mover);
          if (value > best) best = value;
        }
      known = static_cast<signed char>(best);
    }
    return known;
  }
  static std::size_t Index(const Board& board) {
    std::size_t index = 0;
    for (char c : board) index = index * 3 + (c == ai::kCross ? 1 : c == ai::kNought ? 2 : 0);
    return index;
  }

  std::array<signed char, kBoards* 2> memo_ = [] {
    std::array<signed char, kBoards * 2> memo;
    memo.fill(kUnknown);
    return memo;
  }();
};

Solver& SharedSolver() {
  static Solver solver;
  return solver;
}

}  // namespace

int RandomPlayer::Move(const Board& board) {
  return EmptyCells(board).PickOne(engine_);
}

int PerfectPlayer::Move(const Board& board) {
  Board scratch = board;
  const Cells empty = EmptyCells(board);
  Cells best;
  int best_value = -2;
  for (std::size_t i = 0; i < empty.size; ++i) {
    const int value = SharedSolver().ValueOfMove(scratch, empty.cell[i], ai::kNought);
    if (value > best_value) best.size = 0, best_value = value;
    if (value == best_value) best.Add(empty.cell[i]);
  }
  return best.PickOne(engine_);
}

Opener DrawOpener(ui::RandomSource& random) {
  return random.Random(3) < 2 ? Opener::kComputer : Opener::kPlayer;
}

Result PlayGame(ai::MoveChoice computer, ui::RandomSource& random, Player& player, Opener opener) {
  Board board;
  board.fill(ai::kEmpty);
  bool computer_moves = opener == Opener::kComputer;
  for (;;) {
    if (computer_moves) {
      random.Randomize();
      board[computer(board, random) - 1] = ai::kCross;
      if (Wins(board, ai::kCross)) return Result::kComputerWins;
    } else {
      board[player.Move(board) - 1] = ai::kNought;
      if (Wins(board, ai::kNought)) return Result::kComputerLoses;
    }
    if (ai::Full(board)) return Result::kDraw;
    computer_moves = !computer_moves;
  }
}

}  // namespace kn::strength
