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

}  // namespace
}  // namespace kn::history
