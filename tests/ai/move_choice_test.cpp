// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The levels' move choices on hand-picked boards: which cell each level must take, and
// with which exact chance, where the line order, the stage order or the build table
// decides.

#include "ai/move_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact_draws.h"
#include "test_boards.h"
#include "ui/random.h"
#include "ui/scratch.h"

namespace kn::ai::testing {
namespace {

MoveChoice Level(int level) {
  static constexpr MoveChoice kLevels[] = {ChooseLevel1, ChooseLevel2, ChooseLevel3, ChooseLevel4};
  return kLevels[level - 1];
}

Distribution Uniform(const std::vector<int>& cells) {
  Distribution chances;
  for (int cell : cells) chances[cell] = Fraction(1, static_cast<std::int64_t>(cells.size()));
  return chances;
}

constexpr int kUntouched = -7;  // ui::Rnd before the choice; nothing draws it

// --- Boards on which the win or block stage decides -------------------------------------

struct Decided {
  const char* what;
  const char* board;
  std::vector<int> levels;
  int cell;
};

const Decided kDecided[] = {
    {"block LineY1 from 1 and 2", "00. X.. ...", {2, 3, 4}, 3},
    {"block LineY1 from 1 and 3", "0.0 X.. ...", {2, 3, 4}, 2},
    {"block LineY1 from 2 and 3", ".00 X.. ...", {2, 3, 4}, 1},
    {"own win beats a block", "XX. 00. ...", {3, 4}, 3},
    {"level 2 has no win stage and blocks instead", "XX. 00. ...", {2}, 6},
    {"of two own wins LineY1 comes before LineD1", "XX. 0.. 00X", {3, 4}, 3},
    {"of two threats LineY3 comes before LineX3", "XX0 ... .00", {2, 3, 4}, 7},
    {"a fork gets one block, on the first line", "00. 0X. ..X", {2, 3, 4}, 3},
    {"LineD2 runs 7, 5, 3: block from 5 and 3", "X.0 .0. ..X", {2, 3, 4}, 7},
    {"LineD2 runs 7, 5, 3: win from 5 and 3", "0.X .X. ..0", {3, 4}, 7},
};

TEST(MoveChoice, WinAndBlockFollowLineOrderAndDrawNothing) {
  for (const Decided& c : kDecided) {
    const Board board = ParseBoard(c.board);
    for (int level : c.levels) {
      SCOPED_TRACE(std::string(c.what) + ", level " + std::to_string(level) + ", " + c.board);
      EXPECT_EQ(ExactDistribution(Level(level), board), (Distribution{{c.cell, 1}}));
      ui::ScriptedRandom random;
      ui::Rnd = kUntouched;
      EXPECT_EQ(Level(level)(board, random), c.cell);
      EXPECT_EQ(random.draws(), 0);
      EXPECT_EQ(ui::Rnd, kUntouched);
    }
  }
}

// --- Boards on which chance decides -----------------------------------------------------

struct Chances {
  const char* what;
  const char* board;
  std::vector<int> levels;
  Distribution expected;
};

// One case a line reads better than clang-format's layout.
// clang-format off
const Chances kChances[] = {
    {"empty board: no favourite cell", "... ... ...", {1, 2, 3, 4},
     Uniform({1, 2, 3, 4, 5, 6, 7, 8, 9})},
    {"a 0 in the centre gets no special answer", "... .0. ...", {1, 2, 3, 4},
     Uniform({1, 2, 3, 4, 6, 7, 8, 9})},
    {"a 0 in a corner gets no special answer", "0.. ... ...", {1, 2, 3, 4},
     Uniform({2, 3, 4, 5, 6, 7, 8, 9})},
    {"only the last cell is left", "X0X 0X0 0X.", {1, 2, 3, 4}, Uniform({9})},
    {"level 1 neither wins nor blocks", "XX. 00. ...", {1}, Uniform({3, 6, 7, 8, 9})},
    {"levels 1 and 2 do not complete their own line", "XX. 0.. ..0", {1, 2},
     Uniform({3, 5, 6, 7, 8})},
    {"two 0 in LineY1 closed by an X are no threat", "00X X.. ...", {1, 2, 3},
     Uniform({5, 6, 7, 8, 9})},
    {"two X in LineD1 closed by a 0 are neither completed nor blocked", "X0. .X. ..0",
     {1, 2, 3}, Uniform({3, 4, 6, 7, 8})},
    {"a caption other than the marks is not empty", "?.. .X. ..0", {1, 2, 3},
     Uniform({2, 3, 4, 6, 7, 8})},

    // Level 4 builds; each expectation is worked out from the build table by hand.
    //
    // Own X on 1: rows 1, 10 and 19 match and switch only among themselves, each staying
    // with 1/2 and moving to each of the other two with 1/4. From row 1 the scan stays
    // on LineY1 with 3/5 and ends on each other line with 1/5. Cell 8 is never chosen.
    {"corner build keeps to the lines through 1", "X.. ..0 ...", {4},
     {{2, {3, 10}}, {3, {3, 10}}, {4, {1, 10}}, {7, {1, 10}}, {5, {1, 10}}, {9, {1, 10}}}},
    // Row 9 matches. d = 1 or 3 stays: 7 or 8. d = 2 (LineX3, 6 taken) and d = 4 (LineD1,
    // 1 taken) find no row, so the random stage takes one of 2, 3, 4, 5, 7, 8.
    {"a switch to a blocked line ends in the random stage", "0.. ..0 ..X", {4},
     {{7, {1, 3}}, {8, {1, 3}}, {2, {1, 12}}, {3, {1, 12}}, {4, {1, 12}}, {5, {1, 12}}}},
    // Row 2: d = 1 stays (1 or 3); d = 2 jumps to row 13, whose switch is to its own
    // group, so from there the move is always 5 or 8.
    {"row 13 switches to its own group", ".X. ... ..0", {4}, Uniform({1, 3, 5, 8})},
    // Row 3: d = 2 (LineX3, blocked at 6) and d = 4 (LineD1) both end on row 21, which
    // only ever stays (1 or 5). A switch to LineD2 instead would reach row 24 and cell 7.
    {"row 3 switches to LineD1 on 4", "..X ..0 .0X", {4},
     {{1, {1, 2}}, {2, {1, 4}}, {5, {1, 4}}}},
    // Row 16 draws in 1..3: stay (6, 9), back to itself, or on to row 24 (5, 7), which
    // stays with 1/2 and comes back with 1/2. Stays on LineX3 with 2/3 in all.
    {"row 16 draws in 1..3", "0.X ... ...", {4},
     {{6, {1, 3}}, {9, {1, 3}}, {5, {1, 6}}, {7, {1, 6}}}},
    // Row 5 (A) stays with 2/5 (4, 6) and otherwise reaches row 23 (B); B stays with 1/2
    // (7, 3), goes back to A with 1/6 and to itself with 1/3. So A ends on LineY2 with 8/17.
    {"centre rows bounce between LineY2 and LineD2", "X0. .X. ..0", {4},
     {{4, {4, 17}}, {6, {4, 17}}, {3, {9, 34}}, {7, {9, 34}}}},
    // Row 22 matches; its switches (LineY3, LineX1) find their rows blocked and come back.
    {"LineD2 build from 7", "... 0.. X.0", {4}, {{5, {1, 2}}, {3, {1, 2}}}},
};
// clang-format on

TEST(MoveChoice, ExactChancesOfEachCell) {
  for (const Chances& c : kChances) {
    const Board board = ParseBoard(c.board);
    for (int level : c.levels) {
      SCOPED_TRACE(std::string(c.what) + ", level " + std::to_string(level) + ", " + c.board);
      EXPECT_EQ(ExactDistribution(Level(level), board), c.expected);
    }
  }
}

// --- Single draw paths: which free cell is f1, and what ui::Rnd is left holding ---------

struct Path {
  const char* what;
  int level;
  const char* board;
  std::vector<int> draws;  // as drawn in 1..n
  int cell;
};

const Path kPaths[] = {
    {"LineD2 build from 7: f1 is 5", 4, "... 0.. X.0", {1, 1}, 5},
    {"LineD2 build from 7: f2 is 3", 4, "... 0.. X.0", {4, 2}, 3},
    {"LineD2 build from 3: f1 is 5", 4, "0.X ... ...", {3, 3, 1}, 5},
    {"row 13 redraws after its own-group switch", 4, ".X. ... ..0", {2, 1, 2, 2}, 8},
    {"blocked switch, then the random stage redraws", 4, "0.. ..0 ..X", {2, 1, 6, 5}, 5},
    {"corner build: LineX1 then LineD1 then stay", 4, "X.. ..0 ...", {2, 4, 3, 2}, 9},
    {"level 1 redraws until it finds the empty cell", 1, "X0X 0X0 0X.", {1, 2, 3, 9}, 9},
    {"level 3 random stage after redraws", 3, "X0. .X. ..0", {5, 2, 7}, 7},
};

TEST(MoveChoice, ScriptedDrawsLeaveTheLastDrawInRnd) {
  for (const Path& p : kPaths) {
    SCOPED_TRACE(std::string(p.what) + ", " + p.board);
    ui::ScriptedRandom random;
    for (int d : p.draws) random.Script({d - 1});
    ui::Rnd = kUntouched;
    EXPECT_EQ(Level(p.level)(ParseBoard(p.board), random), p.cell);
    EXPECT_EQ(random.draws(), static_cast<int>(p.draws.size()));
    EXPECT_EQ(ui::Rnd, p.draws.back());
  }
}

}  // namespace
}  // namespace kn::ai::testing
