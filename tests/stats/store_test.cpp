// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "files/file_read.h"
#include "stats/recording.h"
#include "stats/stat_rows.h"
#include "stats/statistics.h"
#include "stats/stats_file.h"
#include "support/test_window.h"

namespace kn::stats {
namespace {

using test::ReadFile;
using test::StatsFileWith;
using test::WriteFile;

TEST(SplitLines, CutsAtEveryKindOfLineEnd) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {std::string("a\nb\0c\nd", 7), {"a", "b"}},
      {"", {}},
      {"\r\n", {""}},
      {"[x]\r\n\r\nk=v", {"[x]", "", "k=v"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST(Store, ReadsByRowAndWritesByKeyInPlace) {
  ui::ValueList setup{"Setup", {}};
  Store store(setup);
  EXPECT_EQ(store.RowValue(5), "");  // an empty store answers empty text for any row
  setup.Lines() = {"head", "x", "max chislo_1=7", "no equals sign", "a=b=c"};
  EXPECT_EQ(store.RowValue(3), "7");
  EXPECT_EQ(store.RowValue(4), "no equals sign");
  EXPECT_EQ(store.RowValue(5), "b=c");
  EXPECT_THROW(store.RowValue(6), ui::Error);

  store.PutValue("Max Chislo_1", "12");  // in place, with the caller's spelling
  store.PutValue("Center", "3");         // absent: appended
  EXPECT_EQ(setup.Lines(), (std::vector<std::string>{"head", "x", "Max Chislo_1=12",
                                                     "no equals sign", "a=b=c", "Center=3"}));
}

TEST(StatsFile, AcceptsTheLayoutWithAnyHeaderSpellingAndExtraLines) {
  test::TempDir dir;
  WriteFile("ok.ini", StatsFileWith({{1, "[Statistics]"},
                                     {2, ""},
                                     {3, "max chislo_1=7"},
                                     {35, "MinTime=0:00:05"},
                                     {37, "DateBegin=anything"}}) +
                          "Extra=1\r\n");
  ui::ValueList setup{"Setup", {}};
  Store store(setup);
  store.LoadFile("ok.ini");
  EXPECT_EQ(setup.Lines().size(), 47u);
  EXPECT_EQ(store.RowValue(3), "7");
}

TEST(StatsFile, RefusesAFileWithoutTheLayoutWhole) {
  struct Case {
    std::string bytes;
    std::string line;  // the line the message must name
  };
  const Case cases[] = {
      {"only\r\nthree\r\nlines\r\n", "строка 4"},
      {StatsFileWith({{1, "Victory_1=0"}}), "строка 1"},
      {StatsFileWith({{4, "Max Chislo_3=0"}}), "строка 4"},
      {StatsFileWith({{7, "Max Games_1=x"}}), "строка 7"},
      {StatsFileWith({{11, "Victory_1=-1"}}), "строка 11"},
      {StatsFileWith({{39, "Total Games=2147483648"}}), "строка 39"},
      {StatsFileWith({{23, "ProcentA1= 5"}}), "строка 23"},
      {StatsFileWith({{36, "MaxTime=25:00:00"}}), "строка 36"},
      {StatsFileWith({{46, "Center="}}), "строка 46"},
      {StatsFileWith({{10, " Max Games_4=0"}}), "строка 10"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    WriteFile("bad.ini", c.bytes);
    ui::ValueList setup{"Setup", {}};
    setup.Lines() = {"kept"};
    Store store(setup);
    try {
      store.LoadFile("bad.ini");
      ADD_FAILURE() << "accepted: " << c.bytes;
    } catch (const LayoutError& error) {
      EXPECT_NE(std::string(error.what()).find("bad.ini"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.line), std::string::npos) << error.what();
    }
    EXPECT_EQ(setup.Lines(), std::vector<std::string>{"kept"});
  }
}

TEST(StatsFile, WritesEveryLineBackByteForByteWithCrLf) {
  test::TempDir dir;
  const std::string lf_only =
      "[Head]\n\n" + StatsFileWith({}).substr(StatsFileWith({}).find("Max"));
  std::string expected;
  for (const std::string& line : SplitLines(lf_only)) expected += line + "\r\n";
  WriteFile("in.ini", lf_only);
  ui::ValueList setup{"Setup", {}};
  Store store(setup);
  store.LoadFile("in.ini");
  store.SaveFile("out.ini");
  EXPECT_EQ(ReadFile("out.ini"), expected);
  EXPECT_EQ(ReadFile("out.ini").substr(0, 10), "[Head]\r\n\r\n");
}

TEST(StatsFile, ShippedTemplateIsTheFreshStore) {
  std::string expected;
  for (const std::string& line : FreshLines()) expected += line + "\r\n";
  EXPECT_EQ(ReadFile(KN_SOURCE_DIR "/data/AutoSave.ini"), expected);
  for (const std::string& line : FreshLines())
    for (unsigned char c : line) EXPECT_LT(c, 0x80) << line;
}

// Trailing lines that count kept_bytes as the game writes them (with CR LF), each within the
// row limit, ended here by eol.
std::string Filler(std::size_t kept_bytes, const std::string& eol) {
  std::string bytes;
  for (std::size_t left = kept_bytes; left > 0;) {
    std::size_t length = std::min(kMaxRowBytes, left - 2);
    if (left - (length + 2) == 1) --length;  // a single byte left could not make a line
    bytes.append(length, 'x').append(eol);
    left -= length + 2;
  }
  return bytes;
}

std::string WithLineEnds(std::string crlf_bytes, const std::string& eol) {
  std::string bytes;
  for (const std::string& line : SplitLines(crlf_bytes)) bytes += line + eol;
  return bytes;
}

// What the game accepts, it writes back into a file it accepts again with the same lines,
// also after a game of every kind at every level has rewritten the key rows.
TEST(StatsFile, EveryAcceptedFileIsWrittenBackIntoOneThatLoadsTheSame) {
  test::TempDir dir;
  const std::string header(kMaxRowBytes, 'h');
  const std::string longest_date = "DateBegin=" + std::string(kMaxRowBytes - 10, 'd');
  // Two header lines of one byte each, the key rows at their longest, the rest filler.
  const std::string edge_head = StatsFileWith({{1, "a"}, {2, "b"}, {37, longest_date}});
  const std::size_t edge_fill = kMaxKeptBytes - 2 * 3;
  struct Case {
    const char* name;
    std::string bytes;
    bool accepted;
  };
  const Case cases[] = {
      {"CR LF", StatsFileWith({}), true},
      {"LF", WithLineEnds(StatsFileWith({}), "\n"), true},
      {"CR", WithLineEnds(StatsFileWith({}), "\r"), true},
      {"no final line end", StatsFileWith({}) + "extra", true},
      {"trailing rows", StatsFileWith({}) + "extra=1\r\n[x]\n\n", true},
      {"header at the row limit", StatsFileWith({{1, header}}), true},
      // A header line may say anything: only the key rows have a length limit.
      {"a header line of 5000 bytes", StatsFileWith({{2, std::string(5000, 'h')}}), true},
      {"a trailing line past the row limit", StatsFileWith({}) + header + "x\r\n", true},
      {"kept lines at the size limit, LF", WithLineEnds(edge_head, "\n") + Filler(edge_fill, "\n"),
       true},
      {"kept lines past the size limit, LF",
       WithLineEnds(edge_head, "\n") + Filler(edge_fill + 1, "\n"), false},
      {"1 MiB of LF lines",
       StatsFileWith({}) + std::string(kMaxStatsFileBytes - StatsFileWith({}).size(), '\n'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("in.ini", c.bytes);
    ui::ValueList setup{"Setup", {}};
    StatsView view;
    Statistics statistics(setup, view);
    Store& store = statistics.GetStore();
    if (!c.accepted) {
      EXPECT_THROW(store.LoadFile("in.ini"), LayoutError);
      continue;
    }
    ASSERT_NO_THROW(store.LoadFile("in.ini"));
    statistics.RefreshStatsView();
    statistics.ReadStatsFromStore();
    for (int level = 1; level <= 4; ++level)
      for (Result result : {Result::kWin, Result::kLoss, Result::kDraw})
        RecordResult(statistics, level, result, 1'000'000, 3'599'000);
    store.SaveFile("out.ini");
    EXPECT_LE(ReadFile("out.ini").size(), kMaxStatsFileBytes);
    ui::ValueList again{"Setup", {}};
    ASSERT_NO_THROW(Store(again).LoadFile("out.ini"));
    EXPECT_EQ(again.Lines(), store.Lines());
  }
}

// Any bytes at all load or are refused with a message; an accepted file always refreshes
// the view and the counters.
TEST(StatsFile, AnyBytesLoadOrAreRefused) {
  test::TempDir dir;
  std::mt19937 rng(2026);
  const std::string valid = StatsFileWith({});
  for (int i = 0; i < 3000; ++i) {
    std::string bytes = valid;
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const std::size_t at = rng() % bytes.size();
      switch (rng() % 4) {
        case 0:
          bytes[at] = static_cast<char>(rng() % 256);
          break;
        case 1:
          bytes.erase(at, rng() % 40);
          break;
        case 2:
          bytes.insert(at, std::string(rng() % 300, static_cast<char>(rng() % 256)));
          break;
        case 3:
          bytes.insert(at, 1, "\r\n=\0"[rng() % 4]);
          break;
      }
    }
    if (i % 10 == 0) bytes.resize(rng() % 600);
    WriteFile("f.ini", bytes);
    ui::ValueList setup{"Setup", {}};
    StatsView view;
    Statistics statistics(setup, view);
    try {
      statistics.GetStore().LoadFile("f.ini");
    } catch (const LayoutError& error) {
      EXPECT_GT(std::string(error.what()).size(), 20u);
      continue;
    }
    EXPECT_NO_THROW(statistics.RefreshStatsView());
    EXPECT_NO_THROW(statistics.ReadStatsFromStore());
  }
}

}  // namespace
}  // namespace kn::stats
