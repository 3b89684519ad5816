// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole headless games per second at each level: the level's choices against a random
// player, who opens drawn as in the game. items_per_second is games per second.

#include <benchmark/benchmark.h>

#include "ai/move_choice.h"
#include "headless_game.h"

namespace {

constexpr kn::ai::MoveChoice kLevels[] = {kn::ai::ChooseLevel1, kn::ai::ChooseLevel2,
                                          kn::ai::ChooseLevel3, kn::ai::ChooseLevel4};

// Whole games of a level (the benchmark's argument) against one kind of player.
template <typename Player>
void BM_Game(benchmark::State& state) {
  const kn::ai::MoveChoice level = kLevels[state.range(0) - 1];
  kn::strength::SeededRandom random(1);
  Player player(2);
  for (auto _ : state) {
    const auto opener = kn::strength::DrawOpener(random);
    benchmark::DoNotOptimize(kn::strength::PlayGame(level, random, player, opener));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_TEMPLATE(BM_Game, kn::strength::RandomPlayer)->ArgName("level")->DenseRange(1, 4);
BENCHMARK_TEMPLATE(BM_Game, kn::strength::PerfectPlayer)->ArgName("level")->DenseRange(1, 4);

}  // namespace

BENCHMARK_MAIN();
