// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace kn::ui {

// The one shared pseudo-random generator of the program. Randomize() reseeds it from
// the clock; Random(n) draws uniformly in 0..n-1.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Randomize() = 0;
  virtual int Random(int n) = 0;
};

// A 64-bit Mersenne twister seeded from whatever the owner passes as the clock reading.
class MersenneRandom : public RandomSource {
 public:
  using SeedFn = std::uint64_t (*)();
  explicit MersenneRandom(SeedFn seed) : seed_(seed), engine_(seed()) {}
  void Randomize() override { engine_.seed(seed_()); }
  int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  SeedFn seed_;
  std::mt19937_64 engine_;
};

// Test double: hands out scripted draws in order; draws beyond the script come from a
// fixed-seed generator so long games stay reproducible. Counts reseeds and draws.
class ScriptedRandom : public RandomSource {
 public:
  void Script(std::initializer_list<int> draws) { script_.insert(script_.end(), draws); }
  void Randomize() override { ++reseeds_; }
  int Random(int n) override;
  int reseeds() const { return reseeds_; }
  int draws() const { return draws_; }

 private:
  int FallbackDraw(int n);

  std::deque<int> script_;
  std::mt19937 fallback_{12345};
  int reseeds_ = 0;
  int draws_ = 0;
};

}  // namespace kn::ui
