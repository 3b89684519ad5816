// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/game_folder_lock.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "files/file_errors.h"
#include "files/file_write.h"
#include "files/folders.h"
#include "files/move_aside.h"
#include "history/history_file.h"
#include "support/test_window.h"
#include "ui/utf8_path.h"

namespace kn::stats {
namespace {

namespace fs = std::filesystem;
using stats::Result;

TEST(GameFolderLock, ASecondGameInTheSameFolderIsRefusedUntilTheFirstEnds) {
  test::TempDir dir;
  std::optional<GameFolderLock> first(std::in_place);
  EXPECT_TRUE(first->Held());
  EXPECT_TRUE(fs::is_directory("Save"));
  EXPECT_TRUE(GameFolderLock().HeldByAnotherGame());
  {
    test::TempDir other_folder;
    EXPECT_TRUE(GameFolderLock().Held());
  }
  first.reset();
  EXPECT_TRUE(GameFolderLock().Held());
}

#ifndef _WIN32
// The old lock place, a Save replaced under a held lock and a killed process are POSIX's
// alone: Windows holds the folder by a ".lock" of its own and lets nobody replace "Save".
// Whatever a player, a crash or another program leaves at "Save/.lock" (the place of an
// earlier lock file), one game per folder still holds, and nothing there is touched.
TEST(GameFolderLock, HoldsWhateverStandsAtTheOldLockPlace) {
  const std::pair<const char*, std::function<void()>> places[] = {
      {"regular file", [] { test::WriteFile("Save/.lock", ""); }},
      {"folder", [] { fs::create_directory("Save/.lock"); }},
      {"link", [] { fs::create_symlink("AutoSave.ini", "Save/.lock"); }},
      {"dangling link", [] { fs::create_symlink("nowhere", "Save/.lock"); }},
      {"pipe", [] { ASSERT_EQ(::mkfifo("Save/.lock", 0644), 0); }},
      {"unopenable file",
       [] {
         test::WriteFile("Save/.lock", "");
         fs::permissions("Save/.lock", fs::perms::none);
       }},
  };
  for (const auto& [kind, make] : places) {
    SCOPED_TRACE(kind);
    test::TempDir dir;
    fs::create_directory("Save");
    test::WriteFile("Save/AutoSave.ini", "statistics");
    make();
    const GameFolderLock first;
    EXPECT_TRUE(first.Held());
    const GameFolderLock second;
    EXPECT_TRUE(second.HeldByAnotherGame());
    EXPECT_NE(second.RefusalMessage().find("другой запущенной игрой"), std::string::npos);
    EXPECT_EQ(test::ReadFile("Save/AutoSave.ini"), "statistics");
    EXPECT_TRUE(fs::exists(fs::symlink_status("Save/.lock")));
  }
}
#endif

#ifndef _WIN32
TEST(GameFolderLock, HoldsWhenTheOldLockFileIsDeletedWhileTheGameRuns) {
  test::TempDir dir;
  fs::create_directory("Save");
  test::WriteFile("Save/.lock", "");
  const GameFolderLock first;
  fs::remove("Save/.lock");
  EXPECT_TRUE(GameFolderLock().HeldByAnotherGame());
}
#endif

// A "Save" that is no folder: refused at once, naming the place and the cause.
TEST(GameFolderLock, ASaveThatIsNoFolderIsRefusedWithItsCause) {
  const std::pair<const char*, std::function<void()>> places[] = {
      {"file", [] { test::WriteFile("Save", "x"); }},
#ifndef _WIN32
      {"pipe", [] { ASSERT_EQ(::mkfifo("Save", 0644), 0); }},
      {"dangling link", [] { fs::create_symlink("nowhere/deeper", "Save"); }},
#endif
  };
  for (const auto& [kind, make] : places) {
    SCOPED_TRACE(kind);
    test::TempDir dir;
    make();
    const GameFolderLock lock;
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.HeldByAnotherGame());
    const std::string message = lock.RefusalMessage();
    EXPECT_NE(message.find(Quoted(ui::Utf8FromPath(dir.Path() / "Save"))), std::string::npos)
        << message;
    EXPECT_NE(message.find(": "), std::string::npos) << message;
    EXPECT_EQ(message.find("системная ошибка"), std::string::npos) << message;
  }
}

#ifndef _WIN32
// A "Save" moved away and copied back, or removed and made anew, while the game runs may be
// another game's by now: nothing of this game goes into it, the cause names it, and a second
// game is still refused. Files elsewhere are written as ever.
TEST(GameFolderLock, ASaveFolderReplacedWhileTheGameRunsIsNeverWritten) {
  const std::pair<const char*, std::function<void()>> replacements[] = {
      {"moved away and copied back",
       [] {
         fs::rename("Save", "Save-old");
         fs::copy("Save-old", "Save");
       }},
      {"removed and made anew",
       [] {
         fs::remove_all("Save");
         fs::create_directory("Save");
       }},
      {"removed", [] { fs::remove_all("Save"); }},
  };
  for (const auto& [kind, replace] : replacements) {
    SCOPED_TRACE(kind);
    test::TempDir dir;
    const GameFolderLock lock;
    ASSERT_TRUE(lock.Held());
    test::WriteFile("Save/AutoSave.ini", "statistics");
    replace();
    const bool exists = fs::exists("Save");
    const std::set<std::string> before = exists ? test::Entries("Save") : std::set<std::string>{};
    const std::string cause = "папка " + Quoted((dir.Path() / "Save").string()) + " заменена";
    auto expect_refused = [&](const std::function<void()>& write) {
      try {
        write();
        ADD_FAILURE() << "written";
      } catch (const ui::Error& error) {
        EXPECT_NE(std::string(error.what()).find(cause), std::string::npos) << error.what();
      }
    };
    expect_refused([] { ReplaceFile("Save/AutoSave.ini", "new"); });
    expect_refused([&] { ReplaceFile((dir.Path() / "Save/AutoSave.ini").string(), "new"); });
    expect_refused([] { CreateFileIfAbsent("Save/До обнуления.ini", "new", 0644); });
    expect_refused([] {
      history::AppendRow(history::kHistoryPath, {{2026, 12, 16}, 0, 1, Result::kWin, 1, 1});
    });
    std::string moved_cause;
    EXPECT_FALSE(MoveAside("Save/AutoSave.ini", &moved_cause));
    EXPECT_NE(moved_cause.find(cause), std::string::npos) << moved_cause;
    MakeFolders("Save");
    EXPECT_EQ(fs::exists("Save"), exists);
    if (exists) {
      EXPECT_EQ(test::Entries("Save"), before);
    }
    if (before.contains("AutoSave.ini")) {
      EXPECT_EQ(test::ReadFile("Save/AutoSave.ini"), "statistics");
    }
    EXPECT_TRUE(GameFolderLock().HeldByAnotherGame());
    ReplaceFile("elsewhere.ini", "new");
    EXPECT_EQ(test::ReadFile("elsewhere.ini"), "new");
  }
}
#endif

#ifndef _WIN32
TEST(GameFolderLock, AKilledGameLeavesNoLockBehind) {
  test::TempDir dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    const GameFolderLock lock;
    const char locked = lock.Held() ? 'y' : 'n';
    [[maybe_unused]] const ssize_t n = ::write(ready[1], &locked, 1);
    ::pause();
    ::_exit(0);
  }
  char locked = 0;
  ASSERT_EQ(::read(ready[0], &locked, 1), 1);
  EXPECT_EQ(locked, 'y');
  EXPECT_TRUE(GameFolderLock().HeldByAnotherGame());
  ::kill(game, SIGKILL);
  ::waitpid(game, nullptr, 0);
  EXPECT_TRUE(GameFolderLock().Held());
  ::close(ready[0]);
  ::close(ready[1]);
}
#endif

#ifndef _WIN32
// A folder the system will not open (modes are POSIX's alone) is told as that, with the cause:
// it is no matter of a lock, and no other game is blamed.
TEST(PermissionsGameFolderLock, AFolderThatCannotBeOpenedIsToldSoWithTheCause) {
  KN_SKIP_AS_ROOT();
  const struct {
    const char* folder;
    fs::perms perms;
  } cases[] = {
      {"Save", fs::perms::none},
      {".", fs::perms::owner_write | fs::perms::owner_exec},  // entered, never listed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    test::TempDir dir;
    fs::create_directory("Save");
    fs::permissions(c.folder, c.perms);
    const GameFolderLock lock;
    const std::string message = lock.RefusalMessage();
    fs::permissions(c.folder, fs::perms::owner_all);
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.HeldByAnotherGame());
    EXPECT_TRUE(message.starts_with("Не удаётся открыть папку «" + ui::Utf8FromPath(dir.Path())))
        << message;
    EXPECT_NE(message.find(": нет прав доступа. Игра не запущена"), std::string::npos) << message;
    EXPECT_EQ(message.find("закрепить"), std::string::npos) << message;
  }
}
#endif

TEST(GameFolderLock, TheMessageNamesTheFolder) {
  test::TempDir dir;
  const GameFolderLock first;
  const std::string message = GameFolderLock().RefusalMessage();
  EXPECT_NE(message.find(ui::Utf8FromPath(dir.Path())), std::string::npos) << message;
  EXPECT_NE(message.find("другой запущенной игрой"), std::string::npos) << message;
}

}  // namespace
}  // namespace kn::stats
