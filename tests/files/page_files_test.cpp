// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the file layer tells the page and takes from it: another tab holding the game folder,
// and each file that took its place whole.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <string>

#include "files/file_write.h"
#include "files/game_folder_lock.h"
#include "support/fakes.h"

// clang-format off
EM_JS(void, SetFolderTaken, (bool taken), { Module.knFolderTaken = taken; });
// Stands in for the page: keeps each replaced file's path and the bytes it had when told.
EM_JS(void, WatchReplaces, (), {
  Module.knReplacedSeen = [];
  Module.knReplaced = function(path) {
    Module.knReplacedSeen.push([path, new TextDecoder().decode(FS.readFile(path))]);
  };
});
EM_JS(void, StopWatchingReplaces, (), { delete Module.knReplaced; });
EM_JS(int, ReplacesSeen, (), { return Module.knReplacedSeen.length; });
EM_JS(bool, SawReplaced, (int time, const char* path, const char* bytes), {
  var seen = Module.knReplacedSeen[time];
  return seen[0] === UTF8ToString(path) && seen[1] === UTF8ToString(bytes);
});
// clang-format on

namespace kn::stats {
namespace {

TEST(PageFolder, AFolderAnotherTabHoldsIsRefusedWithTheDesktopsMessage) {
  test::TempDir dir;
  SetFolderTaken(true);
  const GameFolderLock refused;
  SetFolderTaken(false);
  EXPECT_FALSE(refused.Held());
  EXPECT_TRUE(refused.HeldByAnotherGame());
  EXPECT_NE(refused.RefusalMessage().find("используется другой запущенной игрой"),
            std::string::npos);
  EXPECT_TRUE(GameFolderLock().Held());
}

TEST(PageFolder, ThePageIsToldOfEachReplacedFileOnceItIsWhole) {
  test::TempDir dir;
  WatchReplaces();
  ReplaceFile("stats.ini", "first");
  ReplaceFile("stats.ini", "second");
  StopWatchingReplaces();
  ASSERT_EQ(ReplacesSeen(), 2);
  EXPECT_TRUE(SawReplaced(0, "stats.ini", "first"));
  EXPECT_TRUE(SawReplaced(1, "stats.ini", "second"));
}

}  // namespace
}  // namespace kn::stats
