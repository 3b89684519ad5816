// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes as a history file. Read whole, in pieces cut anywhere, and from
// disk, they must give the same rows and the same count of skipped lines. Every row must
// write back to the same row, and a file of those rows read back to them alone. The window's
// summaries must count every row once. An appended game must keep the file's bytes as the
// start of the new file and add that one row to what the file read before.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "history/history_file.h"
#include "history/history_reader.h"
#include "history/history_summary.h"

namespace {

using namespace kn::history;

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

bool Same(const History& a, const History& b) {
  return a.rows == b.rows && a.skipped == b.skipped;
}

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Pieces of 1 to 16 bytes, their lengths drawn from the bytes themselves, so that every
// line break, BOM and long line is cut somewhere in some run.
History ReadInPieces(std::string_view bytes) {
  HistoryReader reader;
  std::uint32_t draw = static_cast<std::uint32_t>(bytes.size()) * 2654435761u;
  while (!bytes.empty()) {
    draw = draw * 1103515245u + 12345u + static_cast<unsigned char>(bytes[0]);
    const std::size_t length = std::min<std::size_t>(1 + (draw >> 16) % 16, bytes.size());
    reader.Take(bytes.substr(0, length));
    bytes.remove_prefix(length);
  }
  return reader.Finish();
}

void CheckSummaries(const History& history) {
  const auto& rows = history.rows;
  std::size_t at_levels = 0;
  for (int level = 0; level <= 4; ++level) {
    std::size_t counted = 0;
    for (const Period& period : ResultsByPeriod(rows, level).periods)
      counted += static_cast<std::size_t>(period.counts.wins + period.counts.draws +
                                          period.counts.losses);
    std::size_t games = 0;
    for (const GameRow& row : rows) games += level == 0 || row.level == level;
    Expect(counted == games, "the periods count every game of the level once");
    if (level > 0) at_levels += games;
  }
  Expect(at_levels == rows.size(), "every row is of a level 1 to 4");
  std::size_t scored = 0;
  for (const LevelScores& level : ScoresByLevel(rows)) scored += level.games.size();
  Expect(scored == rows.size(), "every game has its score");
  for (const auto& level : WinSharesByLevel(rows))
    for (const std::optional<int>& share : level)
      Expect(!share || (*share >= 0 && *share <= 100), "a share is a percentage");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kn::test::FuzzFiles files(".csv");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  HistoryReader whole;
  whole.Take(bytes);
  const History read = whole.Finish();
  Expect(Same(ReadInPieces(bytes), read), "pieces read as the whole");
  Write(files.input, bytes);
  Expect(Same(ReadHistory(files.input), read), "the file reads as its bytes");

  std::string rewritten(kHeader);
  rewritten.append("\r\n");
  for (const GameRow& row : read.rows) {
    const std::string line = FormatRow(row);
    Expect(ParseRow(std::string_view(line).substr(0, line.size() - 2)) == row,
           "a row reads back as written");
    rewritten.append(line);
  }
  Write(files.output, rewritten);
  const History again = ReadHistory(files.output);
  Expect(again.rows == read.rows && again.skipped == 0, "the rows' file reads back to them");

  CheckSummaries(read);

  const GameRow game{{2026, 12, 16}, 7 * 3600, 1 + static_cast<int>(size % 4),
                     kn::stats::Result::kWin, static_cast<std::int32_t>(size), 75};
  AppendRow(files.input, game);
  const std::string appended = Read(files.input);
  Expect(appended.starts_with(bytes), "an append keeps every byte that was there");
  History expected = read;
  expected.rows.push_back(game);
  Expect(Same(ReadHistory(files.input), expected), "an append adds its row alone");
  return 0;
}
