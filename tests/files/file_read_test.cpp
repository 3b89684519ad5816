// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading statistics files that are not what they seem: each is refused at once with a
// message that says why, and the store keeps what it had.
#include "files/file_read.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "stats/store.h"
#include "support/test_window.h"

namespace kn::stats {
namespace {

using test::StatsFileWith;
using test::WriteFile;
namespace fs = std::filesystem;

struct RefusedFile {
  const char* name;
  std::function<void()> make;  // makes "f.ini"
  std::vector<std::string> message_parts;
};

std::string RefusalOf(const std::string& path) {
  ui::ValueList setup{"Setup", {}};
  setup.Lines() = {"kept"};
  Store store(setup);
  try {
    store.LoadFile(path);
  } catch (const ui::Error& error) {
    EXPECT_EQ(setup.Lines(), std::vector<std::string>{"kept"}) << path;
    return error.what();
  }
  return "accepted";
}

void ExpectRefused(const std::vector<RefusedFile>& cases) {
  for (const RefusedFile& c : cases) {
    test::TempDir dir;
    c.make();
    const std::string message = RefusalOf("f.ini");
    for (const std::string& part : c.message_parts)
      EXPECT_NE(message.find(part), std::string::npos) << c.name << ": " << message;
    EXPECT_LT(message.size(), 300u) << c.name << ": " << message;
  }
}

#ifndef _WIN32
// A socket cannot even be opened: the message must still say what it is.
void MakeSocket(const char* path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}
#endif

std::string Digits(std::size_t count) {
  return std::string(count, '7');
}

TEST(StatsFileReading, SpecialAndOversizedFilesAreRefusedWithoutWaiting) {
  ExpectRefused({
#ifndef _WIN32
      {"a pipe without a writer",
       [] { ASSERT_EQ(::mkfifo("f.ini", 0600), 0); },
       {"«f.ini»", "это именованный канал"}},
      {"a link to /dev/zero", [] { fs::create_symlink("/dev/zero", "f.ini"); }, {"это устройство"}},
      {"a link to /dev/urandom",
       [] { fs::create_symlink("/dev/urandom", "f.ini"); },
       {"это устройство"}},
      {"a socket", [] { MakeSocket("f.ini"); }, {"это сокет"}},
#endif
      {"a folder", [] { fs::create_directory("f.ini"); }, {"это папка"}},
      {"missing", [] {}, {"«f.ini»", "не существует"}},
      {"100 MB, sparse",
       [] {
         WriteFile("f.ini", "");
         fs::resize_file("f.ini", 100'000'000);
       },
       {"больше 1 МиБ"}},
      {"one byte over 1 MiB",
       [] { WriteFile("f.ini", std::string(kMaxStatsFileBytes + 1, '\n')); },
       {"больше 1 МиБ"}},
  });
}

TEST(StatsFileReading, OverlongRowsAndHugeValuesAreRefusedByLineWithAShortQuote) {
  ExpectRefused({
      {"a row over 4 KiB",
       [] {
         WriteFile("f.ini", StatsFileWith({{9, "Max Games_3=" + Digits(5000)}}));
       },
       {"строка 9", "длиннее 4096 байт"}},
      {"a huge number within 4 KiB",
       [] {
         WriteFile("f.ini", StatsFileWith({{7, "Max Games_1=" + Digits(4000)}}));
       },
       {"строка 7", "«" + Digits(40) + "…»"}},
      {"a long Cyrillic value is cut between letters",
       [] {
         WriteFile("f.ini", StatsFileWith({{35, "MinTime=" + std::string(31, 'x') + "время"}}));
       },
       {"строка 35", "«" + std::string(31, 'x') + "врем…»"}},
  });
}

TEST(StatsFileReading, AFileOfExactly1MiBIsReadWhole) {
  test::TempDir dir;
  const std::string valid = StatsFileWith({});
  WriteFile("f.ini", valid + std::string(kMaxStatsFileBytes - valid.size(), '\n'));
  EXPECT_EQ(ReadStatsFileBytes("f.ini").size(), kMaxStatsFileBytes);
}

// A sparse file's holes come as counts of zeros between the pieces read, in the file's order.
TEST(FileReadingInPieces, AHoleComesAsItsZerosUnread) {
  test::TempDir dir;
  constexpr std::uintmax_t kDataAt = std::uintmax_t{8} << 20;
  WriteFile("sparse", "first");
  fs::resize_file("sparse", kDataAt);
  std::ofstream("sparse", std::ios::binary | std::ios::app) << "last";
  std::string read;
  std::uint64_t unread = 0;
  ReadFileInPieces(
      "sparse", [&](std::string_view piece) { read.append(piece); },
      [&](std::uint64_t zeros) {
        read.append(zeros, '\0');
        unread += zeros;
      });
  EXPECT_TRUE(read == "first" + std::string(kDataAt - 5, '\0') + "last");  // megabytes: not printed
#ifdef __linux__
  // Every Linux file system the game runs on keeps holes (a block or so of zeros stays data).
  EXPECT_GT(unread, kDataAt / 2);
#endif
}

#ifndef _WIN32
// Modes are POSIX's alone.
TEST(PermissionsStatsFileReading, AnUnreadableFileIsRefused) {
  KN_SKIP_AS_ROOT();
  ExpectRefused({{"mode 000",
                  [] {
                    WriteFile("f.ini", StatsFileWith({}));
                    fs::permissions("f.ini", fs::perms::none);
                  },
                  {"«f.ini»", "нет прав доступа"}}});
}
#endif

}  // namespace
}  // namespace kn::stats
