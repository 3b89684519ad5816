// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/game_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "support/test_window.h"

namespace kn::stats {
namespace {

TEST(GameFolderLock, ASecondGameInTheSameFolderIsRefusedUntilTheFirstEnds) {
  test::TempDir dir;
  std::optional<GameFolderLock> first(std::in_place);
  EXPECT_FALSE(first->HeldByAnotherGame());
  EXPECT_TRUE(std::filesystem::is_directory("Save"));
  EXPECT_TRUE(GameFolderLock().HeldByAnotherGame());
  {
    test::TempDir other_folder;
    EXPECT_FALSE(GameFolderLock().HeldByAnotherGame());
  }
  first.reset();
  EXPECT_FALSE(GameFolderLock().HeldByAnotherGame());
}

TEST(GameFolderLock, AKilledGameLeavesNoLockBehind) {
  test::TempDir dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    const GameFolderLock lock;
    const char locked = lock.HeldByAnotherGame() ? 'n' : 'y';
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
  EXPECT_FALSE(GameFolderLock().HeldByAnotherGame());
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(GameFolderLock, TheMessageNamesTheFolder) {
  test::TempDir dir;
  const std::string message = GameFolderLock::InUseMessage();
  EXPECT_NE(message.find(dir.Path().string()), std::string::npos) << message;
  EXPECT_NE(message.find("другой запущенной игрой"), std::string::npos) << message;
}

}  // namespace
}  // namespace kn::stats
