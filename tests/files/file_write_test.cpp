// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replacing statistics files: the content changes whole or not at all, links are followed,
// permissions kept, and a failure leaves the old file and nothing else behind.
#include "files/file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>

#include "support/test_window.h"

namespace kn::stats {
namespace {

using test::Entries;
using test::ReadFile;
using test::WriteFile;
namespace fs = std::filesystem;

#ifndef _WIN32
mode_t ModeOf(const char* path) {
  struct stat status {};
  EXPECT_EQ(::stat(path, &status), 0) << path;
  return status.st_mode & 07777;
}
#endif

// Expects the replace to fail naming the file and the cause, with its folder as it was.
void ExpectRefused(const std::string& path, const std::string& cause) {
  const fs::path folder =
      fs::path(path).has_parent_path() && fs::exists(fs::path(path).parent_path())
          ? fs::path(path).parent_path()
          : fs::path(".");
  const std::set<std::string> before = Entries(folder);
  const std::string old = fs::is_regular_file(path) ? ReadFile(path) : "";
  try {
    ReplaceFile(path, "new\r\n");
    ADD_FAILURE() << "written: " << path;
  } catch (const ui::Error& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("Не удаётся создать файл «" + test::Shown(path) + "»"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(cause), std::string::npos) << message;
  }
  EXPECT_EQ(Entries(folder), before) << path;
  if (fs::is_regular_file(path)) {
    EXPECT_EQ(ReadFile(path), old) << path;
  }
}

#ifndef _WIN32
// Links, modes, owners, rlimits and pipes are POSIX's alone.
TEST(ReplaceFile, FollowsLinksAndReplacesTheirTarget) {
  test::TempDir dir;
  WriteFile("real/stats.ini", "old");
  fs::create_directory("Save");
  fs::create_symlink("../real/stats.ini", "Save/link1.ini");
  fs::create_symlink("link1.ini", "Save/link2.ini");
  fs::create_symlink(fs::absolute("real/new.ini"), "Save/dangling.ini");
  for (const char* link : {"Save/link1.ini", "Save/link2.ini"}) {
    ReplaceFile(link, link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile("real/stats.ini"), link);
  }
  ReplaceFile("Save/dangling.ini", "made");
  EXPECT_TRUE(fs::is_symlink("Save/dangling.ini"));
  EXPECT_EQ(ReadFile("real/new.ini"), "made");
  EXPECT_EQ(Entries("real"), (std::set<std::string>{"new.ini", "stats.ini"}));
}
#endif

#ifndef _WIN32
TEST(ReplaceFile, KeepsTheFilesPermissionsAndGivesNewOnesTheUsualOnes) {
  test::TempDir dir;
  for (const mode_t mode : {0600, 0640, 0604, 0664}) {
    WriteFile("f.ini", "old");
    ASSERT_EQ(::chmod("f.ini", mode), 0);
    ReplaceFile("f.ini", "new");
    EXPECT_EQ(ModeOf("f.ini"), mode);
    EXPECT_EQ(ReadFile("f.ini"), "new");
  }
  const mode_t previous = ::umask(022);
  ReplaceFile("fresh.ini", "new");
  ::umask(previous);
  EXPECT_EQ(ModeOf("fresh.ini"), 0644u);
}
#endif

TEST(ReplaceFile, LeftoversOfAKilledSaveDoNotDisturbTheNext) {
  test::TempDir dir;
  WriteFile("f.ini", "old");
  fs::create_directory("f.ini.tmp");  // the fixed name of older versions
  WriteFile(".f.ini.12345.tmp", "half a fi");
  std::filesystem::permissions(".f.ini.12345.tmp", fs::perms::owner_read);
  const std::set<std::string> before = Entries(".");
  ReplaceFile("f.ini", "new");
  EXPECT_EQ(ReadFile("f.ini"), "new");
  EXPECT_EQ(Entries("."), before);
}

// Names as long as a folder takes (255 bytes), Cyrillic too: the temporary beside the file takes
// as much of the name as fits.
TEST(ReplaceFile, TheLongestNamesAFolderTakesAreWritten) {
  test::TempDir dir;
  std::string cyrillic;
  while (cyrillic.size() < 250) cyrillic += "д";
  for (const std::string& name : {std::string(251, 'a') + ".ini", cyrillic + ".ini"}) {
    ReplaceFile(name, "first");
    ReplaceFile(name, "second");
    EXPECT_EQ(ReadFile(name), "second") << name.size();
  }
  EXPECT_EQ(Entries(".").size(), 2u) << "a temporary was left";
}

TEST(ReplaceFile, AFailureKeepsTheOldFileAndLeavesNoTemporary) {
  test::TempDir dir;
  fs::create_directory("folder.ini");
  ExpectRefused("missing/f.ini", "не существует");
  ExpectRefused("", "не существует");
  ExpectRefused("folder.ini", "это папка");
#ifndef _WIN32
  ASSERT_EQ(::mkfifo("pipe.ini", 0600), 0);
  ExpectRefused("pipe.ini", "это именованный канал");
#endif
}

#ifndef _WIN32
TEST(ReplaceFile, AWriteErrorIsNamedAndTheOldFileStays) {
  test::TempDir dir;
  WriteFile("f.ini", "old");
  // The file size limit makes the write itself fail, as a full disk does.
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = previous;
  tiny.rlim_cur = 2;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  ExpectRefused("f.ini", "файл слишком велик");
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previous_handler);
}
#endif

#ifndef _WIN32
// Root may write any file, but a file protected by its mode is refused all the same: the
// player protected it on purpose. Runs as root and, in PermissionsAsUser, as a player.
TEST(PermissionsReplaceFile, AWriteProtectedFileIsRefusedEvenForRootAndKeepsItsMode) {
  test::TempDir dir;
  for (const mode_t mode : {0444, 0400, 0000, 0077}) {
    SCOPED_TRACE(mode);
    WriteFile("f.ini", "old");
    ASSERT_EQ(::chmod("f.ini", mode), 0);
    ExpectRefused("f.ini", "файл защищён от записи");
    EXPECT_EQ(ModeOf("f.ini"), mode);
    ::chmod("f.ini", 0600);
  }
}
#endif

#ifndef _WIN32
// Root saving a player's file (a game run once with sudo in his folder) gives it back to
// him, so that his next save is not refused.
TEST(ReplaceFile, RootKeepsTheOwnerOfTheFileItReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can save a file as another user's";
  test::TempDir dir;
  constexpr uid_t kPlayer = 65534;  // nobody
  constexpr gid_t kGroup = 65534;
  WriteFile("f.ini", "old");
  ASSERT_EQ(::chown("f.ini", kPlayer, kGroup), 0);
  ASSERT_EQ(::chmod("f.ini", 0640), 0);
  ReplaceFile("f.ini", "new");
  struct stat status {};
  ASSERT_EQ(::stat("f.ini", &status), 0);
  EXPECT_EQ(status.st_uid, kPlayer);
  EXPECT_EQ(status.st_gid, kGroup);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFile("f.ini"), "new");
}
#endif

#ifndef _WIN32
// A game once run with sudo in the player's folder left a file of root's there; the player's
// next save replaces it all the same, and the file is his again.
TEST(ReplaceFile, APlayerReplacesWhatRootLeftInHisFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can leave a file of root's";
  test::TempDir dir;
  constexpr uid_t kPlayer = 65534;  // nobody
  ASSERT_EQ(::chmod(".", 0755), 0);
  fs::create_directory("Save");
  ASSERT_EQ(::chown("Save", kPlayer, kPlayer), 0);
  WriteFile("Save/f.ini", "root's");
  ASSERT_EQ(::chmod("Save/f.ini", 0644), 0);
  const pid_t player = ::fork();
  ASSERT_GE(player, 0);
  if (player == 0) {
    bool saved = false;
    if (::setgid(kPlayer) == 0 && ::setuid(kPlayer) == 0) try {
        ReplaceFile("Save/f.ini", "the player's");
        saved = true;
      } catch (...) {
      }
    ::_exit(saved ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(player, &status, 0), player);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadFile("Save/f.ini"), "the player's");
  struct stat file {};
  ASSERT_EQ(::stat("Save/f.ini", &file), 0);
  EXPECT_EQ(file.st_uid, kPlayer);
}
#endif

#ifndef _WIN32
TEST(CreateFileIfAbsent, MakesANewFileWithTheModeAskedOrLeavesWhatStandsThere) {
  test::TempDir dir;
  const mode_t previous = ::umask(027);
  EXPECT_TRUE(CreateFileIfAbsent("new.ini", "bytes", 0644));
  ::umask(previous);
  EXPECT_EQ(ModeOf("new.ini"), 0640u);
  EXPECT_EQ(ReadFile("new.ini"), "bytes");
  WriteFile("taken.ini", "mine");
  fs::create_symlink("nowhere.ini", "dangling.ini");
  EXPECT_FALSE(CreateFileIfAbsent("taken.ini", "bytes", 0644));
  EXPECT_FALSE(CreateFileIfAbsent("dangling.ini", "bytes", 0644));
  EXPECT_EQ(ReadFile("taken.ini"), "mine");
  EXPECT_EQ(Entries("."), (std::set<std::string>{"dangling.ini", "new.ini", "taken.ini"}));
}
#endif

// Only names of exactly the form saves give their temporaries (and an earlier version gave the
// autosave's) go; a player's own ".tmp" files stay, however alike.
TEST(RemoveLeftoverTempFiles, RemovesOnlyTheTemporaryFilesOfSaves) {
  test::TempDir dir;
  for (const char* leftover :
       {".AutoSave.ini.3141592653.tmp", ".Мои игры.ini.kn0123456789abcdef.tmp"})
    WriteFile(leftover, "half a fi");
  std::set<std::string> kept = {".a.tmp",
                                ".my notes.2024.tmp",
                                ".Мои игры.ini.7.tmp",
                                ".x.ini.kn0123456789abcde.tmp",
                                ".x.ini.kn0123456789ABCDEF.tmp",
                                ".AutoSave.ini.12a.tmp",
                                ".AutoSave.ini..tmp",
                                "notes.tmp",
                                "AutoSave.ini.5.tmp",
                                ".folder.ini.kn0123456789abcdef.tmp",
                                ".link.ini.kn0123456789abcdef.tmp",
                                "AutoSave.ini"};
  for (const std::string& name : kept) WriteFile(name, "mine");
  fs::remove(".folder.ini.kn0123456789abcdef.tmp");
  fs::create_directory(".folder.ini.kn0123456789abcdef.tmp");
  fs::remove(".link.ini.kn0123456789abcdef.tmp");
#ifdef _WIN32
  kept.erase(".link.ini.kn0123456789abcdef.tmp");  // no links without privileges
#else
  fs::create_symlink("AutoSave.ini", ".link.ini.kn0123456789abcdef.tmp");
#endif
  RemoveLeftoverTempFiles(".");
  EXPECT_EQ(Entries("."), kept);
  EXPECT_EQ(ReadFile("AutoSave.ini"), "mine");
}

#ifndef _WIN32
TEST(PermissionsReplaceFile, AFolderWithoutWriteRightIsRefused) {
  KN_SKIP_AS_ROOT();
  test::TempDir dir;
  WriteFile("Save/f.ini", "old");
  ASSERT_EQ(::chmod("Save", 0555), 0);
  ExpectRefused("Save/f.ini", "нет прав доступа");
  ::chmod("Save", 0755);  // so that the temporary folder can be removed
}
#endif

}  // namespace
}  // namespace kn::stats
