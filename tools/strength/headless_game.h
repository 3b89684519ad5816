// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whole games without a window, for measuring the levels: the computer's "X" comes from
// a level's move choice, the player's "0" from a stand-in player.

#include <cstdint>
#include <random>

#include "ai/board.h"
#include "ai/move_choice.h"
#include "ui/random.h"

namespace kn::strength {

enum class Result { kComputerWins, kDraw, kComputerLoses };
enum class Opener { kComputer, kPlayer };

// The game reseeds its generator from the clock every turn; one seeded stream stands in
// for that and keeps a run repeatable.
class SeededRandom final : public ui::RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  void Randomize() override {}
  int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937_64 engine_;
};

// The side that plays "0".
class Player {
 public:
  virtual ~Player() = default;
  virtual int Move(const ai::Board& board) = 0;  // an empty cell
};

// Any empty cell, each with the same chance.
class RandomPlayer final : public Player {
 public:
  explicit RandomPlayer(std::uint64_t seed) : engine_(seed) {}
  int Move(const ai::Board& board) override;

 private:
  std::mt19937_64 engine_;
};

// Never loses: takes a move of the best minimax value, at random among equals.
class PerfectPlayer final : public Player {
 public:
  explicit PerfectPlayer(std::uint64_t seed) : engine_(seed) {}
  int Move(const ai::Board& board) override;

 private:
  std::mt19937_64 engine_;
};

// Who opens, drawn as the game draws it: the computer on 0 or 1 of 0..2.
Opener DrawOpener(ui::RandomSource& random);

// One game from the empty board, checked for a line or a full board after every move.
Result PlayGame(ai::MoveChoice computer, ui::RandomSource& random, Player& player, Opener opener);

}  // namespace kn::strength
