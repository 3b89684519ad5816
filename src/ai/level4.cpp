// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <cstddef>

#include "ai/move_choice.h"
#include "ai/stages.h"

namespace kn::ai {
namespace {

// What a draw d on a matching build row does: stay on this line, or switch the scan to
// the first row of another line's group.
constexpr int kStay = -1;

// One row of the build table: the own "X" on `own`, the free cells f1 and f2 (e = 1 takes
// f1), a draw in 1..n, and for each d the action it leads to (on_draw[d - 1]).
struct BuildRow {
  int group;
  int own;
  int f1, f2;
  int n;
  std::array<int, 6> on_draw;
};

// The build table, kept as written rather than derived: its irregular rows are part of
// how level 4 plays (row 3 switches to LineD1, row 13 to its own group, row 16 draws in
// 1..3, row 24 names 5 before 7), and a formula would smooth them away.
constexpr std::array<BuildRow, 24> kBuildRows{{
    {kLineY1, 1, 2, 3, 4, {kStay, kLineX1, kStay, kLineD1}},                  // 1
    {kLineY1, 2, 1, 3, 2, {kStay, kLineX2}},                                  // 2
    {kLineY1, 3, 1, 2, 4, {kStay, kLineX3, kStay, kLineD1}},                  // 3
    {kLineY2, 4, 5, 6, 2, {kLineX1, kStay}},                                  // 4
    {kLineY2, 5, 4, 6, 5, {kStay, kLineD1, kLineD2, kStay, kLineX2}},         // 5
    {kLineY2, 6, 4, 5, 2, {kStay, kLineX3}},                                  // 6
    {kLineY3, 7, 8, 9, 4, {kStay, kLineX1, kStay, kLineD2}},                  // 7
    {kLineY3, 8, 7, 9, 2, {kLineX2, kStay}},                                  // 8
    {kLineY3, 9, 7, 8, 4, {kStay, kLineX3, kStay, kLineD1}},                  // 9
    {kLineX1, 1, 4, 7, 4, {kStay, kLineY1, kStay, kLineD1}},                  // 10
    {kLineX1, 4, 1, 7, 2, {kStay, kLineY2}},                                  // 11
    {kLineX1, 7, 1, 4, 4, {kLineY3, kStay, kStay, kLineD2}},                  // 12
    {kLineX2, 2, 5, 8, 2, {kLineX2, kStay}},                                  // 13
    {kLineX2, 5, 2, 8, 5, {kLineY2, kStay, kLineD1, kStay, kLineD2}},         // 14
    {kLineX2, 8, 2, 5, 2, {kLineY3, kStay}},                                  // 15
    {kLineX3, 3, 6, 9, 3, {kStay, kLineY1, kLineD2}},                         // 16
    {kLineX3, 6, 3, 9, 2, {kStay, kLineY2}},                                  // 17
    {kLineX3, 9, 3, 6, 4, {kStay, kLineY3, kStay, kLineD1}},                  // 18
    {kLineD1, 1, 5, 9, 4, {kStay, kLineY1, kStay, kLineX1}},                  // 19
    {kLineD1, 5, 1, 9, 6, {kStay, kLineY2, kStay, kLineX2, kStay, kLineD2}},  // 20
    {kLineD1, 9, 1, 5, 4, {kStay, kLineY3, kLineX3, kStay}},                  // 21
    {kLineD2, 7, 5, 3, 4, {kStay, kLineY3, kLineX1, kStay}},                  // 22
    {kLineD2, 5, 7, 3, 6, {kLineY2, kStay, kLineX2, kStay, kLineD1, kStay}},  // 23
    {kLineD2, 3, 5, 7, 4, {kStay, kLineY1, kStay, kLineX3}},                  // 24
}};

// A typo in the table would silently change how level 4 plays, so its shape is checked
// when it compiles: groups in line order, one row per cell of the line in its cell
// order, the free cells being the line's other two, and a stay value on every row (so
// the scan ends). The order of f1 and f2 is not checked: row 24 lists 5 before 7.
constexpr bool WellFormed(const BuildRow& row, std::size_t index) {
  const auto [a, b, c] = kLines[index / 3].cells;
  const int own_at = static_cast<int>(index % 3);
  const int own = own_at == 0 ? a : own_at == 1 ? b : c;
  const int o1 = own_at == 0 ? b : a;  // the other two cells, in line order
  const int o2 = own_at == 2 ? b : c;
  if (row.group != static_cast<int>(index / 3) || row.own != own) return false;
  if (!((row.f1 == o1 && row.f2 == o2) || (row.f1 == o2 && row.f2 == o1))) return false;
  if (row.n < 2 || row.n > static_cast<int>(row.on_draw.size())) return false;
  bool stays = false;
  for (int d = 1; d <= row.n; ++d) {
    const int action = row.on_draw[d - 1];
    if (action == kStay)
      stays = true;
    else if (action < 0 || action >= static_cast<int>(kLines.size()))
      return false;
  }
  return stays;
}
constexpr bool TableWellFormed() {
  for (std::size_t i = 0; i < kBuildRows.size(); ++i)
    if (!WellFormed(kBuildRows[i], i)) return false;
  return true;
}
static_assert(TableWellFormed());

constexpr std::size_t FirstRowOf(int group) {
  return static_cast<std::size_t>(group) * 3;
}

bool Matches(const Board& board, const BuildRow& row) {
  return At(board, row.own) == kCross && IsEmpty(board, row.f1) && IsEmpty(board, row.f2);
}

// Build stage: extend a line through one own "X" whose other two cells are free. Which
// line is chosen is itself drawn: a switch sends the scan on from another group, possibly
// back up the table, where rows are tried (and drawn) afresh.
int Build(const Board& board, ui::RandomSource& random) {
  std::size_t i = 0;
  while (i < kBuildRows.size()) {
    const BuildRow& row = kBuildRows[i];
    if (!Matches(board, row)) {
      ++i;
      continue;
    }
    const int action = row.on_draw[Draw(random, row.n) - 1];
    if (action != kStay) {
      i = FirstRowOf(action);
      continue;
    }
    return Draw(random, 2) == 1 ? row.f1 : row.f2;
  }
  return 0;
}

}  // namespace

int ChooseLevel4(const Board& board, ui::RandomSource& random) {
  if (const int win = CompleteLine(board, kCross)) return win;
  if (const int block = CompleteLine(board, kNought)) return block;
  if (const int build = Build(board, random)) return build;
  return DrawEmptyCell(board, random);
}

}  // namespace kn::ai
