// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kn-strength: how strong each level is, measured in whole headless games against a
// random player and a perfect one, printed as a markdown table.
//
//   kn-strength [--games N] [--seed S]
//
// N games per level and opponent (who opens is drawn as the game draws it); the same
// seed gives the same table.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "headless_game.h"

namespace {

using kn::strength::Opener;
using kn::strength::Result;

struct Tally {
  std::array<long, 3> by_result{};  // indexed by Result
  long games() const { return by_result[0] + by_result[1] + by_result[2]; }
  void Add(const Tally& other) {
    for (std::size_t i = 0; i < by_result.size(); ++i) by_result[i] += other.by_result[i];
  }
};

std::uint64_t Mix(std::uint64_t seed, std::uint64_t stream) {
  // Separate, repeatable streams for each level, opponent and side (splitmix64).
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (stream + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::string Percent(long part, long whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", whole ? 100.0 * part / whole : 0.0);
  return text;
}

void PrintRow(int level, const char* opener, const Tally& t) {
  std::printf("| %d | %s | %ld | %s | %s | %s |\n", level, opener, t.games(),
              Percent(t.by_result[0], t.games()).c_str(),
              Percent(t.by_result[1], t.games()).c_str(),
              Percent(t.by_result[2], t.games()).c_str());
}

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--games N] [--seed S]\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long games = 300000;  // about 100000 opened by the player, 200000 by the computer
  std::uint64_t seed = 2024;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--games" || arg == "--seed") && i + 1 < argc) {
      char* end = nullptr;
      const unsigned long long value = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0' || (arg == "--games" && value == 0)) return Usage(argv[0]);
      if (arg == "--games")
        games = static_cast<long>(value);
      else
        seed = value;
    } else {
      return Usage(argv[0]);
    }
  }

  constexpr kn::ai::MoveChoice kLevels[] = {kn::ai::ChooseLevel1, kn::ai::ChooseLevel2,
                                            kn::ai::ChooseLevel3, kn::ai::ChooseLevel4};
  const char* const kOpponents[] = {"a random player", "a perfect player"};

  std::printf(
      "Each level played %ld games against each opponent, the computer's \"X\" against\n"
      "the player's \"0\". Who opens is drawn as in the game (the computer with chance\n"
      "2 in 3) and the rows split the games by it. Shares in percent of the games.\n",
      games);
  long smallest_row = games;
  for (int opponent = 0; opponent < 2; ++opponent) {
    std::printf("\n### Against %s\n\n", kOpponents[opponent]);
    std::printf("| Level | Who opens | Games | Computer wins | Draw | Computer loses |\n");
    std::printf("|---|---|---:|---:|---:|---:|\n");
    for (int level = 1; level <= 4; ++level) {
      const std::uint64_t stream = static_cast<std::uint64_t>(opponent * 4 + level) * 3;
      kn::strength::SeededRandom random(Mix(seed, stream));
      kn::strength::SeededRandom openers(Mix(seed, stream + 1));
      std::unique_ptr<kn::strength::Player> player;
      if (opponent == 0)
        player = std::make_unique<kn::strength::RandomPlayer>(Mix(seed, stream + 2));
      else
        player = std::make_unique<kn::strength::PerfectPlayer>(Mix(seed, stream + 2));

      std::array<Tally, 2> by_opener;  // indexed by Opener
      for (long g = 0; g < games; ++g) {
        const Opener opener = kn::strength::DrawOpener(openers);
        const Result result = kn::strength::PlayGame(kLevels[level - 1], random, *player, opener);
        ++by_opener[static_cast<int>(opener)].by_result[static_cast<int>(result)];
      }
      Tally all = by_opener[0];
      all.Add(by_opener[1]);
      PrintRow(level, "computer", by_opener[0]);
      PrintRow(level, "player", by_opener[1]);
      PrintRow(level, "either, as drawn", all);
      for (const Tally& t : by_opener)
        if (t.games() < smallest_row) smallest_row = t.games();
    }
  }
  // The widest 95 % interval of a share, at p = 1/2, for the row with fewest games.
  const double margin = 100.0 * 1.96 * std::sqrt(0.25 / static_cast<double>(smallest_row));
  std::printf(
      "\nEvery share is within about ±%.1f points of the true chance (95 %%, smallest row).\n"
      "Seed %llu: `kn-strength --games %ld --seed %llu` prints this table again.\n",
      margin, static_cast<unsigned long long>(seed), games, static_cast<unsigned long long>(seed));
  return 0;
}
