// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The autosave at start-up and exit: a player's file that was not read is never
// overwritten.
#include "stats/autosave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <set>

#include "stats/stats_file.h"
#include "support/test_window.h"

namespace kn::stats {
namespace {

using test::ReadFile;
using test::StatsFileWith;
using test::TestWindow;
using test::WriteFile;
namespace fs = std::filesystem;

const std::string kRefused = StatsFileWith({{7, "Max Games_1=lots"}});

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Starts a run on whatever "Save/AutoSave.ini" is, which must then be found, untouched, under
// the expected backup name; the exit writes a fresh file in its place.
void ExpectMovedAsideAndKept(const std::function<void()>& make, const std::string& backup,
                             const std::string& why) {
  TestWindow w;
  fs::create_directory("Save");
  make();
  const fs::file_status kind = fs::symlink_status(kAutoSavePath);
  const std::string bytes = fs::is_regular_file(kind) ? ReadFile(kAutoSavePath) : "";
  w.Create();
  ASSERT_EQ(w.errors.messages.size(), 1u) << backup;
  EXPECT_TRUE(Has(w.errors.messages[0], why)) << w.errors.messages[0];
  EXPECT_TRUE(Has(w.errors.messages[0], "«" + test::Shown(backup) + "»")) << w.errors.messages[0];
  EXPECT_EQ(fs::symlink_status(backup).type(), kind.type()) << backup;
  if (fs::is_regular_file(kind)) {
    EXPECT_EQ(ReadFile(backup), bytes) << backup;
  }
  EXPECT_EQ(w.Label("Label10"), "0");
  w.Choose(w.form.N3);
  EXPECT_TRUE(w.form.Form1.Closed());
  EXPECT_EQ(ReadFile(kAutoSavePath), JoinLines(FreshLines()));
  if (fs::is_regular_file(kind)) {
    EXPECT_EQ(ReadFile(backup), bytes) << backup;
  }
}

TEST(AutoSave, AFileThatWasNotReadIsMovedAsideUnderAFreeName) {
  const std::string bak = "Save/AutoSave.ini.bak";
  ExpectMovedAsideAndKept([] { WriteFile(kAutoSavePath, kRefused); }, bak, "строка 7");
  ExpectMovedAsideAndKept(
      [&] {
        fs::create_directory(bak);
        WriteFile(kAutoSavePath, kRefused);
      },
      bak + ".1", "строка 7");
  ExpectMovedAsideAndKept(
      [&] {
        WriteFile(bak, "older");
        WriteFile(bak + ".1", "older still");
        WriteFile(kAutoSavePath, kRefused);
      },
      bak + ".2", "строка 7");
#ifndef _WIN32
  ExpectMovedAsideAndKept([] { ::mkfifo(kAutoSavePath, 0600); }, bak, "это именованный канал");
  ExpectMovedAsideAndKept([] { fs::create_symlink("/dev/zero", kAutoSavePath); }, bak,
                          "это устройство");
  ExpectMovedAsideAndKept([] { fs::create_symlink("gone.ini", kAutoSavePath); }, bak,
                          "не существует");
#endif
  ExpectMovedAsideAndKept([] { WriteFile(kAutoSavePath, std::string(2 << 20, '\n')); }, bak,
                          "больше 1 МиБ");
}

// The statistics end at a NUL byte. What follows it would be lost by the next save, so the whole
// file is first copied aside under the backup name, and the status bar says where.
TEST(AutoSave, TextPastANulIsCopiedAsideBeforeAnySave) {
  TestWindow w;
  fs::create_directory("Save");
  const std::string bytes =
      StatsFileWith({{7, "Max Games_1=3"}}) + std::string("\0my notes\r\n", 11);
  WriteFile(kAutoSavePath, bytes);
  w.Create();
  EXPECT_TRUE(w.errors.messages.empty());
  EXPECT_EQ(w.form.StatusBar1.PanelText(0), "Файл статистики скопирован");
  EXPECT_TRUE(Has(w.form.StatusBar1.Panels()[0].detail, test::Shown("«Save/AutoSave.ini.bak»")))
      << w.form.StatusBar1.Panels()[0].detail;
  EXPECT_EQ(w.Label("Label10"), "3");
  w.Choose(w.form.N3);
  EXPECT_EQ(ReadFile(kAutoSavePath), StatsFileWith({{7, "Max Games_1=3"}}));
  EXPECT_EQ(ReadFile("Save/AutoSave.ini.bak"), bytes);
}

TEST(AutoSave, OlderBackupsStayUntouched) {
  TestWindow w;
  WriteFile("Save/AutoSave.ini.bak", "older");
  WriteFile(kAutoSavePath, kRefused);
  w.Create();
  EXPECT_EQ(ReadFile("Save/AutoSave.ini.bak"), "older");
  EXPECT_EQ(ReadFile("Save/AutoSave.ini.bak.1"), kRefused);
}

TEST(AutoSave, WhenEveryBackupNameIsTakenTheMessageSaysSo) {
  TestWindow w;
  WriteFile(kAutoSavePath, kRefused);
  WriteFile("Save/AutoSave.ini.bak", "older");
  for (int n = 1; n < 1000; ++n) WriteFile("Save/AutoSave.ini.bak." + std::to_string(n), "older");
  w.Create();
  ASSERT_EQ(w.errors.messages.size(), 1u);
  EXPECT_TRUE(Has(w.errors.messages[0], test::Shown("«Save/AutoSave.ini.bak.999» заняты")))
      << w.errors.messages[0];
  EXPECT_EQ(ReadFile(kAutoSavePath), kRefused);
}

// A save cut short by a kill leaves its temporary file; the next start clears it away.
TEST(AutoSave, TheStartRemovesWhatAKilledSaveLeft) {
  TestWindow w;
  WriteFile(kAutoSavePath, StatsFileWith({{7, "Max Games_1=3"}}));
  WriteFile("Save/.AutoSave.ini.2718281828.tmp", "half a fi");
  WriteFile("Save/notes.txt", "mine");
  w.Create();
  EXPECT_TRUE(w.errors.messages.empty());
  EXPECT_EQ(w.Label("Label10"), "3");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator("Save"))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"AutoSave.ini", "notes.txt"}));
}

#ifndef _WIN32
// Modes are POSIX's alone.
TEST(PermissionsAutoSave, AnUnreadableFileIsMovedAsideAndKept) {
  KN_SKIP_AS_ROOT();
  ExpectMovedAsideAndKept(
      [] {
        WriteFile(kAutoSavePath, StatsFileWith({{7, "Max Games_1=3"}}));
        fs::permissions(kAutoSavePath, fs::perms::none);
      },
      "Save/AutoSave.ini.bak", "нет прав доступа");
}

// A file that could neither be read nor moved aside is never replaced: "Выход" and the
// first reset refuse to write it, and the window stays.
TEST(PermissionsAutoSave, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
  KN_SKIP_AS_ROOT();
  TestWindow w;
  WriteFile(kAutoSavePath, kRefused);
  ASSERT_EQ(::chmod("Save", 0555), 0);
  w.Create();
  ASSERT_EQ(w.errors.messages.size(), 1u);
  EXPECT_TRUE(Has(w.errors.messages[0], "не будет перезаписан")) << w.errors.messages[0];
  ASSERT_EQ(::chmod("Save", 0755), 0);  // writable again: only the refusal stands in the way
  w.Choose(w.form.N6);
  w.Choose(w.form.N3);
  ASSERT_EQ(w.errors.messages.size(), 3u);
  for (int i : {1, 2})
    EXPECT_TRUE(Has(w.errors.messages[i], "не будет перезаписан")) << w.errors.messages[i];
  EXPECT_FALSE(w.form.Form1.Closed());
  EXPECT_EQ(ReadFile(kAutoSavePath), kRefused);
  EXPECT_EQ(std::distance(fs::directory_iterator("Save"), fs::directory_iterator()), 1);
}

#endif

}  // namespace
}  // namespace kn::stats
