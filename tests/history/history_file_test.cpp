// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file: rows appended whole or not at all, never rewritten, and read back with
// every damaged line skipped and counted while the file keeps it.
#include "history/history_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "files/file_errors.h"
#include "support/test_window.h"

namespace kn::history {
namespace {

using stats::Result;
using test::ReadFile;
using test::WriteFile;

const std::string kHeaderLine = std::string(kHeader) + "\r\n";
const GameRow kWin{{2026, 12, 16}, 7 * 3600 + 1 * 60 + 2, 1, Result::kWin, 12, 75};
const GameRow kLoss{{2026, 12, 17}, 23 * 3600 + 59 * 60 + 59, 4, Result::kLoss, -3, 10 * 3600};
const std::string kWinLine = "2026-12-16,07:01:02,1,win,12,0:01:15\r\n";
const std::string kLossLine = "2026-12-17,23:59:59,4,loss,-3,10:00:00\r\n";

#ifndef _WIN32
// Expects an append to fail with the cause and the file to keep every byte it had.
void ExpectAppendRefused(const std::string& path, const std::string& cause) {
  const bool regular = std::filesystem::is_regular_file(path);  // a pipe is not read here
  const std::string before = regular ? ReadFile(path) : "";
  try {
    AppendRow(path, kLoss);
    ADD_FAILURE() << "appended to " << path;
  } catch (const ui::Error& error) {
    EXPECT_NE(std::string(error.what()).find(cause), std::string::npos) << error.what();
  }
  if (regular) {
    EXPECT_EQ(ReadFile(path), before);
  }
}
#endif

TEST(GameRow, IsWrittenAsTheClockShowsItAndReadBackAsWritten) {
  EXPECT_EQ(FormatRow(kWin), kWinLine);
  EXPECT_EQ(FormatRow(kLoss), kLossLine);
  for (const GameRow& row : {kWin, kLoss}) {
    const std::string line = FormatRow(row);
    EXPECT_EQ(ParseRow(line.substr(0, line.size() - 2)), row) << line;
  }
  // Quoted fields read as RFC 4180 says, a doubled quote is no valid value anywhere here.
  EXPECT_EQ(ParseRow(R"("2026-12-16","07:01:02",1,"win","12",0:01:15)"), kWin);
  EXPECT_EQ(ParseRow(R"(2026-12-16,07:01:02,1,"w""in",12,0:01:15)"), std::nullopt);
}

TEST(HistoryFile, AppendingWritesTheHeaderFirstAndNeverRewritesWhatIsThere) {
  test::TempDir dir;
  AppendRow(kHistoryPath, kWin);  // the folder "Save" is made as the autosave's is
  EXPECT_EQ(ReadFile(kHistoryPath), kHeaderLine + kWinLine);
  AppendRow(kHistoryPath, kLoss);
  EXPECT_EQ(ReadFile(kHistoryPath), kHeaderLine + kWinLine + kLossLine);

  // A hand-edited file whose last line has lost its line break: the row starts a new line.
  WriteFile("edited.csv", kHeaderLine + "2026-12-16,07:01:02,1,win,12,0:01:15");
  AppendRow("edited.csv", kLoss);
  EXPECT_EQ(ReadFile("edited.csv"), kHeaderLine + kWinLine + kLossLine);
  EXPECT_EQ(ReadHistory("edited.csv").rows, (std::vector<GameRow>{kWin, kLoss}));
}

TEST(HistoryFile, DamagedRowsAreSkippedAndCountedAndStayInTheFile) {
  struct Case {
    const char* kind;
    std::string line;
  };
  const Case cases[] = {
      {"five columns", "2026-12-16,07:01:02,1,win,12"},
      {"seven columns", "2026-12-16,07:01:02,1,win,12,0:01:15,"},
      {"no such day", "2026-02-30,07:01:02,1,win,12,0:01:15"},
      {"day first", "16.12.2026,07:01:02,1,win,12,0:01:15"},
      {"hour 24", "2026-12-16,24:00:00,1,win,12,0:01:15"},
      {"level 0", "2026-12-16,07:01:02,0,win,12,0:01:15"},
      {"level 5", "2026-12-16,07:01:02,5,win,12,0:01:15"},
      {"level in words", "2026-12-16,07:01:02,one,win,12,0:01:15"},
      {"unknown result", "2026-12-16,07:01:02,1,won,12,0:01:15"},
      {"score past 32 bits", "2026-12-16,07:01:02,1,win,2147483648,0:01:15"},
      {"61 minutes", "2026-12-16,07:01:02,1,win,12,0:61:15"},
      {"not UTF-8", "2026-12-16,07:01:02,1,win,12,0:01:15\xFF"},
      {"not UTF-8 alone", "\xC3\x28\xA0\xA1"},
      {"unterminated quote", "2026-12-16,\"07:01:02,1,win,12,0:01:15"},
      {"quote inside a field", "2026-12-16,07\"01:02,1,win,12,0:01:15"},
      {"row over the limit",
       "2026-12-16,07:01:02,1,win,12,0:01:15" + std::string(kMaxRowBytes, ' ')},
      {"the header again", std::string(kHeader)},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string bytes = kHeaderLine + kWinLine + c.line + "\r\n" + kLossLine;
    WriteFile("History.csv", bytes);
    const History read = ReadHistory("History.csv");
    EXPECT_EQ(read.rows, (std::vector<GameRow>{kWin, kLoss})) << c.kind;
    EXPECT_EQ(read.skipped, 1) << c.kind;
    EXPECT_EQ(ReadFile("History.csv"), bytes) << c.kind;
    // The next game goes after it; the damaged line stays where it was.
    AppendRow("History.csv", kWin);
    EXPECT_EQ(ReadFile("History.csv"), bytes + kWinLine) << c.kind;
    EXPECT_EQ(ReadHistory("History.csv").skipped, 1) << c.kind;
  }
}

TEST(HistoryFile, ReadsWhatASpreadsheetOrAnEditorMakesOfIt) {
  test::TempDir dir;
  // A byte order mark, LF line ends, blank lines and no header: the same two games.
  WriteFile("a.csv", "\xEF\xBB\xBF" + std::string(kHeader) +
                         "\n2026-12-16,07:01:02,1,win,12,0:01:15\n\n"
                         "2026-12-17,23:59:59,4,loss,-3,10:00:00");
  WriteFile("b.csv", kWinLine + kLossLine);
  for (const char* file : {"a.csv", "b.csv"}) {
    const History read = ReadHistory(file);
    EXPECT_EQ(read.rows, (std::vector<GameRow>{kWin, kLoss})) << file;
    EXPECT_EQ(read.skipped, 0) << file;
  }
}

TEST(HistoryFile, AMissingFileIsAnEmptyHistory) {
  test::TempDir dir;
  const History none = ReadHistory("Save/History.csv");
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.skipped, 0);
}

// The writer has no limit, so neither has the reader: a history past 10 MiB, its lines ending
// every way an editor ends them and read in pieces that cut lines (and a damaged line longer
// than a row) in two, then one more game: every game is there.
TEST(HistoryFile, EveryGameOfAHistoryOfAnySizeIsRead) {
  test::TempDir dir;
  constexpr int kRows = 300'000;
  const std::string row = kWinLine.substr(0, kWinLine.size() - 2);
  const char* line_ends[] = {"\r\n", "\n", "\r"};
  std::string bytes = kHeaderLine;
  bytes.reserve(std::size_t{kRows} * 40);
  for (int i = 0; i < kRows; ++i) {
    bytes.append(row).append(line_ends[i % 3]);
    if (i == 27'000) bytes.append(std::string(3 * kMaxRowBytes, 'x')).append("\r\n");
  }
  ASSERT_GT(bytes.size(), std::size_t{10} << 20);
  WriteFile(kHistoryPath, bytes);
  AppendRow(kHistoryPath, kLoss);
  const History read = ReadHistory(kHistoryPath);
  ASSERT_EQ(read.rows.size(), std::size_t{kRows} + 1);
  EXPECT_EQ(read.skipped, 1);
  EXPECT_EQ(std::count(read.rows.begin(), read.rows.end(), kWin), kRows);
  EXPECT_EQ(read.rows.back(), kLoss);
}

// Room is made for the rows read, not for what the file's size might hold: 64 MiB of NUL
// bytes between two rows (a sparse file: no disk, no row) cost no more than the two rows.
TEST(HistoryFile, ItsRowsTakeRoomForTheRowsReadNotForTheFilesSize) {
  test::TempDir dir;
  WriteFile(kHistoryPath, kHeaderLine + kWinLine);
  std::filesystem::resize_file(kHistoryPath, std::uintmax_t{64} << 20);
  std::ofstream(kHistoryPath, std::ios::binary | std::ios::app) << "\r\n" << kLossLine;
  const History read = ReadHistory(kHistoryPath);
  EXPECT_EQ(read.rows, (std::vector<GameRow>{kWin, kLoss}));
  EXPECT_EQ(read.skipped, 1);
  EXPECT_LE(read.rows.capacity(), 1024u);  // the least room the reader makes
}

// A hole of a sparse file reads as the zero bytes it stands for, wherever it lies: the same rows
// and the same damaged lines as a file that holds those zeros on disk.
TEST(HistoryFile, ASparseHistoryReadsAsTheSameZerosWritten) {
  constexpr std::uintmax_t kHole = std::uintmax_t{1} << 20;
  struct Part {
    std::string bytes;
    std::uintmax_t zeros = 0;
  };
  const struct {
    const char* layout;
    std::vector<Part> parts;
    std::size_t rows;
  } cases[] = {
      {"no hole", {{kHeaderLine + kWinLine + kLossLine}}, 2},
      {"a hole first", {{"", kHole}, {"\r\n" + kWinLine + kLossLine}}, 2},
      {"a hole between rows", {{kHeaderLine + kWinLine}, {"", kHole}, {"\n" + kLossLine}}, 2},
      {"a hole within a row", {{kHeaderLine + "2026-12-16,07"}, {"", kHole}, {kLossLine}}, 0},
      {"a hole at the end", {{kHeaderLine + kWinLine + kLossLine}, {"", kHole}}, 2},
      {"two holes",
       {{kHeaderLine + kWinLine}, {"", kHole}, {"\r\n" + kLossLine}, {"", 3 * kHole}, {"\r"}},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    test::TempDir dir;
    for (const char* file : {"sparse.csv", "dense.csv"}) WriteFile(file, "");
    for (const Part& part : c.parts) {
      std::ofstream("dense.csv", std::ios::binary | std::ios::app)
          << part.bytes << std::string(part.zeros, '\0');
      std::ofstream("sparse.csv", std::ios::binary | std::ios::app) << part.bytes;
      std::filesystem::resize_file("sparse.csv",
                                   std::filesystem::file_size("sparse.csv") + part.zeros);
    }
    ASSERT_TRUE(ReadFile("sparse.csv") == ReadFile("dense.csv"));  // megabytes: not printed
    const History dense = ReadHistory("dense.csv");
    const History sparse = ReadHistory("sparse.csv");
    EXPECT_EQ(dense.rows.size(), c.rows);
    EXPECT_EQ(sparse.rows, dense.rows);
    EXPECT_EQ(sparse.skipped, dense.skipped);
  }
}

// A last line ended by a lone CR (as an old editor ends lines) stays one row when the next
// game is added; a last line without any end gets a whole one.
TEST(HistoryFile, TheNextGameStartsALineOfItsOwnHoweverTheLastOneEnded) {
  const std::string row = kWinLine.substr(0, kWinLine.size() - 2);
  const std::pair<std::string, std::string> cases[] = {
      {row + "\r", row + "\r\n"}, {row, row + "\r\n"}, {row + "\n", row + "\n"}};
  for (const auto& [last, ended] : cases) {
    test::TempDir dir;
    WriteFile("History.csv", kHeaderLine + last);
    AppendRow("History.csv", kLoss);
    EXPECT_EQ(ReadFile("History.csv"), kHeaderLine + ended + kLossLine);
    const History read = ReadHistory("History.csv");
    EXPECT_EQ(read.rows, (std::vector<GameRow>{kWin, kLoss}));
    EXPECT_EQ(read.skipped, 0);
  }
}

#ifndef _WIN32
// Modes, rlimits and pipes are POSIX's alone.
// Root may write any file; a history the player protected stays as it is all the same.
TEST(PermissionsHistoryFile, AWriteProtectedHistoryIsLeftAsItIsEvenByRoot) {
  test::TempDir dir;
  WriteFile("History.csv", kHeaderLine + kWinLine);
  ASSERT_EQ(::chmod("History.csv", 0444), 0);
  ExpectAppendRefused("History.csv",
                      ::geteuid() == 0 ? "файл защищён от записи" : "нет прав доступа");
}

TEST(HistoryFile, AFullDiskOrSomethingElseInItsPlaceLeavesEveryRowAsItWas) {
  test::TempDir dir;
  WriteFile("History.csv", kHeaderLine + kWinLine);
  // The file size limit makes the write stop part way, as a full disk does: the part
  // written is cut off again.
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = previous;
  tiny.rlim_cur = kHeaderLine.size() + kWinLine.size() + 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  ExpectAppendRefused("History.csv", "файл слишком велик");
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previous_handler);

  // A pipe would wait for a reader for ever; a folder cannot take a row.
  ASSERT_EQ(::mkfifo("pipe.csv", 0600), 0);
  ExpectAppendRefused("pipe.csv", "это не обычный файл");
  std::filesystem::create_directory("folder.csv");
  ExpectAppendRefused("folder.csv", "это папка");
}

#endif

}  // namespace
}  // namespace kn::history
