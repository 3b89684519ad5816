// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/stages.h"

#include <cassert>

#include "ui/scratch.h"

namespace kn::ai {
namespace {

// One row of the win/block table: `a` and `b` must hold the mark, `target` must be empty.
struct LineRow {
  int a, b, target;
};

// For every line (p, q, r) in line order three rows: p,q -> r; p,r -> q; q,r -> p.
// Derived from kLines so the table cannot drift from the lines it is built on.
constexpr std::array<LineRow, 24> MakeLineRows() {
  std::array<LineRow, 24> rows{};
  int i = 0;
  for (const Line& line : kLines) {
    const auto [p, q, r] = line.cells;
    rows[i++] = {p, q, r};
    rows[i++] = {p, r, q};
    rows[i++] = {q, r, p};
  }
  return rows;
}
constexpr std::array<LineRow, 24> kLineRows = MakeLineRows();

static_assert(kLineRows[0].a == 1 && kLineRows[0].b == 2 && kLineRows[0].target == 3);
static_assert(kLineRows[23].a == 5 && kLineRows[23].b == 3 && kLineRows[23].target == 7);

}  // namespace

int Draw(ui::RandomSource& random, int n) {
  ui::Rnd = random.Random(n) + 1;
  return ui::Rnd;
}

int CompleteLine(const Board& board, char mark) {
  for (const LineRow& row : kLineRows)
    if (At(board, row.a) == mark && At(board, row.b) == mark && IsEmpty(board, row.target))
      return row.target;
  return 0;
}

int DrawEmptyCell(const Board& board, ui::RandomSource& random) {
  assert(!Full(board) && "the random stage needs an empty cell");
  for (;;) {
    const int cell = Draw(random, 9);
    if (IsEmpty(board, cell)) return cell;
  }
}

}  // namespace kn::ai
