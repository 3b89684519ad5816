// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every level on every board a real game can put before it, with several generator
// seeds: the choice names an empty cell, the win and block stages take what they must,
// and the shared ui::Rnd always holds the latest draw.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ai/move_choice.h"
#include "test_boards.h"
#include "ui/random.h"
#include "ui/scratch.h"

namespace kn::ai::testing {
namespace {

// A seeded generator that, at every draw, checks that ui::Rnd still holds the draw before
// it: each draw must be stored as soon as it is made.
class WatchingRandom final : public ui::RandomSource {
 public:
  WatchingRandom(std::uint32_t seed, int rnd_before) : engine_(seed), expected_(rnd_before) {}
  void Randomize() override { ++reseeds_; }
  int Random(int n) override {
    if (ui::Rnd != expected_) ++stale_;
    const int draw = std::uniform_int_distribution<int>(0, n - 1)(engine_);
    expected_ = draw + 1;
    ++draws_;
    return draw;
  }
  int last_draw() const { return expected_; }  // in 1..n, or rnd_before if none
  int draws() const { return draws_; }
  int stale() const { return stale_; }
  int reseeds() const { return reseeds_; }

 private:
  std::mt19937 engine_;
  int expected_;
  int draws_ = 0;
  int stale_ = 0;
  int reseeds_ = 0;
};

// The cell that completes the first line, in line order, with two of `mark` and one
// empty cell; 0 if there is none. Written line by line, apart from the levels' table.
int FirstOpenPair(const Board& board, char mark) {
  for (const Line& line : kLines) {
    int marks = 0, empty = 0;
    for (int cell : line.cells) {
      if (At(board, cell) == mark) ++marks;
      if (IsEmpty(board, cell)) empty = cell;
    }
    if (marks == 2 && empty != 0) return empty;
  }
  return 0;
}

// Level 4's build stage only ever extends a line through an own X whose two other
// cells are free.
bool ExtendsAnOwnLine(const Board& board, int cell) {
  for (const Line& line : kLines) {
    int crosses = 0, empty = 0;
    bool through = false;
    for (int c : line.cells) {
      crosses += At(board, c) == kCross;
      empty += IsEmpty(board, c);
      through = through || c == cell;
    }
    if (through && crosses == 1 && empty == 2) return true;
  }
  return false;
}

constexpr int kUntouched = -7;
constexpr std::uint32_t kSeeds[] = {1, 2, 3, 5, 8, 13};

TEST(MoveChoice, EveryReachableBoardAtEveryLevel) {
  const std::vector<Board> boards = OpenBoardsOfRealGames();
  ASSERT_GT(boards.size(), 4000u);  // the walk really covers the game, not a corner of it

  const MoveChoice levels[] = {ChooseLevel1, ChooseLevel2, ChooseLevel3, ChooseLevel4};
  for (const Board& board : boards) {
    const int win = FirstOpenPair(board, kCross);
    const int block = FirstOpenPair(board, kNought);
    for (int level = 1; level <= 4; ++level) {
      // Which cell the level must take without drawing, if any.
      const int decided = level == 1 ? 0 : level == 2 ? block : win ? win : block;
      for (std::uint32_t seed : kSeeds) {
        ui::Rnd = kUntouched;
        WatchingRandom random(seed, kUntouched);
        const int cell = levels[level - 1](board, random);
        const std::string where = BoardText(board) + ", level " + std::to_string(level) +
                                  ", seed " + std::to_string(seed);

        ASSERT_TRUE(cell >= 1 && cell <= 9 && IsEmpty(board, cell)) << where << ": " << cell;
        ASSERT_EQ(random.stale(), 0) << where;
        ASSERT_EQ(ui::Rnd, random.last_draw()) << where;
        ASSERT_EQ(random.reseeds(), 0) << where << ": the driver reseeds, not the choice";
        if (decided) {
          ASSERT_EQ(cell, decided) << where;
          ASSERT_EQ(random.draws(), 0) << where;
        } else if (level < 4 || !ExtendsAnOwnLine(board, cell)) {
          // Chosen by the random stage, whose last draw is the cell itself.
          ASSERT_EQ(ui::Rnd, cell) << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kn::ai::testing
