// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file layer on Windows: whatever the system refuses (sharing, the read-only attribute,
// folders and devices in a file's place) is refused in the player's words and changes
// nothing; long and Cyrillic paths work like any other, and a held game folder stays put.
#include <gtest/gtest.h>
#include <windows.h>
// The macro for Windows' own ReplaceFileW would rename the game's ReplaceFile.
#undef ReplaceFile

#include <filesystem>
#include <set>
#include <string>

#include "files/file_read.h"
#include "files/file_write.h"
#include "files/folders.h"
#include "files/game_folder_lock.h"
#include "files/move_aside.h"
#include "history/history_file.h"
#include "support/test_window.h"
#include "ui/utf8_path.h"

namespace kn::stats {
namespace {

namespace fs = std::filesystem;
using test::Entries;
using test::WriteFile;

const history::GameRow kRow{{2026, 12, 16}, 0, 1, Result::kWin, 1, 1};

// Another program's handle that shares the file with nobody.
class HeldOpen {
 public:
  explicit HeldOpen(const std::string& path)
      : handle_(::CreateFileW(ui::PathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() { ::CloseHandle(handle_); }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

enum class Action { kReplace, kCreate, kRead, kAppend };

// What the game says when the action fails; "done" when it does not.
std::string MessageOf(Action action, const std::string& path) {
  try {
    switch (action) {
      case Action::kReplace:
        ReplaceFile(path, "new\r\n");
        break;
      case Action::kCreate:
        CreateFileIfAbsent(path, "new\r\n", 0644);
        break;
      case Action::kRead:
        ReadStatsFileBytes(path);
        break;
      case Action::kAppend:
        history::AppendRow(path, kRow);
        break;
    }
  } catch (const ui::Error& error) {
    return error.what();
  }
  return "done";
}

TEST(WindowsFiles, WhatTheSystemRefusesIsNamedAndChangesNothing) {
  struct Case {
    const char* what;
    const char* path;
    Action action;
    const char* cause;
  };
  const Case cases[] = {
      {"a read-only file replaced", "protected.ini", Action::kReplace, "файл защищён от записи"},
      {"a read-only history appended to", "protected.ini", Action::kAppend,
       "файл защищён от записи"},
      {"a file another program holds, replaced", "held.ini", Action::kReplace,
       "файл занят другой программой"},
      {"a file another program holds, read", "held.ini", Action::kRead,
       "файл занят другой программой"},
      {"a file another program holds, appended to", "held.ini", Action::kAppend,
       "файл занят другой программой"},
      {"a folder replaced", "folder.ini", Action::kReplace, "это папка"},
      {"a folder read", "folder.ini", Action::kRead, "это папка"},
      {"a folder appended to", "folder.ini", Action::kAppend, "это папка"},
      {"CON replaced", "CON", Action::kReplace, "это устройство"},
      {"nul.txt made", "nul.txt", Action::kCreate, "это устройство"},
      {"COM1 read", "COM1", Action::kRead, "это устройство"},
      {"Lpt1.csv appended to", "Lpt1.csv", Action::kAppend, "это устройство"},
      {"a file past 1 MiB read", "large.ini", Action::kRead, "больше 1 МиБ"},
      {"a file in a missing folder", "missing/f.ini", Action::kReplace, "не существует"},
  };
  test::TempDir dir;
  WriteFile("protected.ini", "old");
  ASSERT_TRUE(::SetFileAttributesW(L"protected.ini", FILE_ATTRIBUTE_READONLY));
  WriteFile("held.ini", "old");
  fs::create_directory("folder.ini");
  WriteFile("large.ini", std::string(kMaxStatsFileBytes + 1, '\n'));
  const std::set<std::string> names = Entries(".");
  {
    const HeldOpen held("held.ini");
    ASSERT_TRUE(held.Held());
    for (const Case& c : cases) {
      const std::string message = MessageOf(c.action, c.path);
      EXPECT_NE(message.find(c.cause), std::string::npos) << c.what << ": " << message;
      EXPECT_EQ(Entries("."), names) << c.what;
    }
  }
  for (const char* file : {"protected.ini", "held.ini"}) EXPECT_EQ(test::ReadFile(file), "old");
  EXPECT_TRUE(fs::is_empty("folder.ini"));
}

// Past MAX_PATH, in folders of Cyrillic names: every file of the game is written, read,
// appended to and moved aside there.
TEST(WindowsFiles, LongAndCyrillicPathsWorkLikeAnyOther) {
  test::TempDir dir;
  std::string folder = ui::Utf8FromPath(dir.Path());
  while (ui::PathFromUtf8(folder).native().size() < 300) folder += "/Папка с длинным именем";
  ASSERT_FALSE(MakeFolders(ui::PathFromUtf8(folder)));
  const std::string stats = folder + "/Статистика.ini";
  ReplaceFile(stats, "first");
  ReplaceFile(stats, "second");
  EXPECT_EQ(ReadFileBytes(stats, kMaxStatsFileBytes), "second");
  EXPECT_TRUE(CreateFileIfAbsent(folder + "/Копия.ini", "copy", 0644));
  EXPECT_FALSE(CreateFileIfAbsent(folder + "/Копия.ini", "again", 0644));
  EXPECT_EQ(ReadFileBytes(folder + "/Копия.ini", kMaxStatsFileBytes), "copy");
  const std::string games = folder + "/История.csv";
  history::AppendRow(games, kRow);
  history::AppendRow(games, kRow);
  EXPECT_EQ(history::ReadHistory(games).rows, (std::vector<history::GameRow>{kRow, kRow}));
  std::string cause;
  EXPECT_EQ(MoveAside(stats, &cause), stats + ".bak") << cause;
  ReplaceFile(stats, "third");
  EXPECT_EQ(MoveAside(stats, &cause), stats + ".bak.1") << cause;
  EXPECT_EQ(ReadFileBytes(stats + ".bak", kMaxStatsFileBytes), "second");
  EXPECT_EQ(ReadFileBytes(stats + ".bak.1", kMaxStatsFileBytes), "third");
}

// Windows lets nobody remove or rename a held "Save": the game never finds it replaced.
TEST(WindowsFiles, AHeldGameFolderKeepsItsSaveAndRefusesASecondGame) {
  test::TempDir dir;
  const GameFolderLock first;
  ASSERT_TRUE(first.Held());
  EXPECT_TRUE(GameFolderLock().HeldByAnotherGame());
  std::error_code refused;
  fs::rename("Save", "Save-old", refused);
  EXPECT_TRUE(refused);
  EXPECT_TRUE(fs::is_directory("Save"));
  ReplaceFile("Save/AutoSave.ini", "statistics");
  EXPECT_EQ(test::ReadFile("Save/AutoSave.ini"), "statistics");
}

}  // namespace
}  // namespace kn::stats
