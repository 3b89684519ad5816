// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history's bytes read the same however the pieces of a file's reading cut them.
#include "history/history_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace kn::history {
namespace {

const std::string kRow = "2026-12-16,07:01:02,1,win,12,0:01:15";

History InPiecesOf(std::size_t length, std::string_view bytes) {
  HistoryReader reader;
  for (; !bytes.empty(); bytes.remove_prefix(std::min(length, bytes.size())))
    reader.Take(bytes.substr(0, length));
  return reader.Finish();
}

// A score may have leading zeros, so a row may be as long as a row can be: after a byte
// order mark, the first line is that much longer.
TEST(HistoryReader, BytesReadTheSameHoweverThePiecesCutThem) {
  const std::string longest =
      "2026-12-16,07:01:02,1,win," + std::string(kMaxRowBytes - kRow.size(), '0') + "12,0:01:15";
  ASSERT_EQ(longest.size(), kMaxRowBytes);
  const struct {
    const char* what;
    std::string bytes;
    std::size_t rows;
    std::int64_t skipped;
  } cases[] = {
      {"the header after a byte order mark", "\xEF\xBB\xBF" + std::string(kHeader) + "\r\n" + kRow,
       1, 0},
      {"the longest row after a byte order mark", "\xEF\xBB\xBF" + longest + "\r\n" + kRow, 2, 0},
      {"the longest row", longest + "\n" + longest, 2, 0},
      {"a line a byte too long", longest + "0\r" + kRow, 1, 1},
      {"every line end", kRow + "\r\n" + kRow + "\n" + kRow + "\r" + kRow + "\n\r\n\r", 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const History whole = InPiecesOf(c.bytes.size(), c.bytes);
    EXPECT_EQ(whole.rows.size(), c.rows);
    EXPECT_EQ(whole.skipped, c.skipped);
    for (std::size_t length : {1, 2, 3, 7, 64}) {
      const History cut = InPiecesOf(length, c.bytes);
      EXPECT_EQ(cut.rows, whole.rows) << "pieces of " << length;
      EXPECT_EQ(cut.skipped, whole.skipped) << "pieces of " << length;
    }
  }
}

// A sparse file's hole comes as a count of zeros: they read as the same NUL bytes would, kept
// while the line stays short enough for a row, the line skipped once it does not.
TEST(HistoryReader, ZerosReadAsTheSameNulBytes) {
  const std::size_t room = kMaxRowBytes - kRow.size();
  const struct {
    const char* where;
    std::string before;
    std::size_t zeros;
    std::string after;
  } cases[] = {
      {"none", kRow + "\n", 0, kRow},
      {"a file's first bytes", "", 1, "\r\n" + kRow},
      {"as long as a first line may be", "", kMaxRowBytes + 3, "\r\n" + kRow},
      {"a byte over it", "", kMaxRowBytes + 4, "\n" + kRow},
      {"after a row, filling its line", kRow + "\n" + kRow, room, "\n" + kRow},
      {"after a row, a byte over its line", kRow + "\n" + kRow, room + 1, "\n" + kRow},
      {"on a line already too long", kRow + "\n" + std::string(300, 'x'), 5, "\n" + kRow},
      {"a megabyte at the end", kRow + "\r\n", std::size_t{1} << 20, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const History bytes = InPiecesOf(7, c.before + std::string(c.zeros, '\0') + c.after);
    HistoryReader reader;
    reader.Take(c.before);
    reader.TakeZeros(c.zeros);
    reader.Take(c.after);
    const History counted = reader.Finish();
    EXPECT_EQ(counted.rows, bytes.rows);
    EXPECT_EQ(counted.skipped, bytes.skipped);
  }
}

}  // namespace
}  // namespace kn::history
