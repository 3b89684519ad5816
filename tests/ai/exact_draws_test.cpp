// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exact enumerator is the yardstick for every chance the levels are tested against,
// so it is checked first on small choices whose chances are known by hand.

#include "exact_draws.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ai/stages.h"

namespace kn::ai::testing {
namespace {

const Board kAnyBoard = [] {
  Board board;
  board.fill(kEmpty);
  return board;
}();

int NoDraw(const Board&, ui::RandomSource&) {
  return 4;
}

// Rejection: draw in 1..9 until the draw is at most 3.
int FirstThird(const Board&, ui::RandomSource& random) {
  for (;;)
    if (const int d = Draw(random, 9); d <= 3) return d;
}

// Two states sending the walk back and forth: A = 1/2 "1" + 1/2 B and
// B = 1/3 "2" + 1/3 A + 1/3 B, so from A: "1" with 2/3, "2" with 1/3.
int TwoStates(const Board&, ui::RandomSource& random) {
  bool in_a = true;
  for (;;) {
    if (in_a) {
      if (Draw(random, 2) == 1) return 1;
      in_a = false;
    } else {
      const int d = Draw(random, 3);
      if (d == 1) return 2;
      if (d == 2) in_a = true;
    }
  }
}

// A finite tree whose inner draws look alike but lead to different cells.
int Cascade(const Board&, ui::RandomSource& random) {
  if (Draw(random, 2) == 1) return 5;
  return Draw(random, 2) == 1 ? 6 : 7;
}

int NeverEnds(const Board&, ui::RandomSource& random) {
  for (;;) Draw(random, 3);
}

TEST(ExactDistribution, MatchesChancesWorkedOutByHand) {
  EXPECT_EQ(ExactDistribution(NoDraw, kAnyBoard), (Distribution{{4, 1}}));
  EXPECT_EQ(ExactDistribution(FirstThird, kAnyBoard),
            (Distribution{{1, {1, 3}}, {2, {1, 3}}, {3, {1, 3}}}));
  EXPECT_EQ(ExactDistribution(TwoStates, kAnyBoard), (Distribution{{1, {2, 3}}, {2, {1, 3}}}));
  EXPECT_EQ(ExactDistribution(Cascade, kAnyBoard),
            (Distribution{{5, {1, 2}}, {6, {1, 4}}, {7, {1, 4}}}));
}

TEST(ExactDistribution, RefusesAChoiceThatCanNeverReturn) {
  EXPECT_THROW(ExactDistribution(NeverEnds, kAnyBoard), std::runtime_error);
}

}  // namespace
}  // namespace kn::ai::testing
