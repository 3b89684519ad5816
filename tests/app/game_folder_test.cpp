// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "files/file_errors.h"
#include "files/file_write.h"
#include "history/history_file.h"
#include "stats/autosave.h"
#include "support/test_window.h"
#include "ui/error.h"
#include "ui/utf8_path.h"

namespace kn::app {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

constexpr const char* kTemplate = "[template]\r\nfresh statistics\r\n";

// A temporary working folder with a home and a template inside it.
struct GameFolderTest : ::testing::Test {
  fs::path Here() const { return dir.Path(); }
  fs::path Home() const { return dir.Path() / "home"; }
  fs::path Template() const { return dir.Path() / "share" / "AutoSave.ini"; }
  GameFolderTest() { WriteFile(Template().string(), kTemplate); }
  ~GameFolderTest() override { stats::ShowAbsolutePaths(false); }

  test::TempDir dir;
};

#ifndef _WIN32
TEST_F(GameFolderTest, TheWorkingFolderWithSaveIsPortableOtherwiseThePlayersOwnFolder) {
  struct Case {
    const char* what;
    bool save_folder_here;
    bool save_file_here;  // a file named "Save" is no game folder
    std::string xdg_data_home;
    fs::path expected;
  };
  const fs::path xdg = Here() / "data";
  const fs::path own = Home() / ".local" / "share" / "krestiki-noliki";
  for (const Case& c : {
           Case{"portable", true, false, xdg.string(), Here()},
           Case{"XDG_DATA_HOME", false, false, xdg.string(), xdg / "krestiki-noliki"},
           Case{"default", false, false, "", own},
           Case{"relative XDG_DATA_HOME is ignored", false, false, "data", own},
           Case{"a file named Save", false, true, "", own},
       }) {
    fs::remove_all(Here() / "Save");
    if (c.save_folder_here) fs::create_directory(Here() / "Save");
    if (c.save_file_here) WriteFile("Save", "");
    EXPECT_EQ(ChooseGameFolder(Here(), {c.xdg_data_home, Home().string()}), c.expected) << c.what;
  }
}

TEST_F(GameFolderTest, WithoutAnyHomeThereIsNoFolderToKeepStatisticsIn) {
  EXPECT_THROW(ChooseGameFolder(Here(), {"", ""}), ui::Error);
  EXPECT_THROW(ChooseGameFolder(Here(), {"data", "home"}), ui::Error);
}
#else
TEST_F(GameFolderTest, TheWorkingFolderWithSaveIsPortableOtherwiseAppData) {
  struct Case {
    const char* what;
    bool save_folder_here;
    bool save_file_here;  // a file named "Save" is no game folder
    fs::path expected;
  };
  const fs::path app_data = Here() / ui::PathFromUtf8("Данные программ");
  for (const Case& c : {
           Case{"portable", true, false, Here()},
           Case{"APPDATA", false, false, app_data / "krestiki-noliki"},
           Case{"a file named Save", false, true, app_data / "krestiki-noliki"},
       }) {
    fs::remove_all(Here() / "Save");
    if (c.save_folder_here) fs::create_directory(Here() / "Save");
    if (c.save_file_here) WriteFile("Save", "");
    EXPECT_EQ(ChooseGameFolder(Here(), {"", "", ui::Utf8FromPath(app_data)}), c.expected) << c.what;
  }
  EXPECT_THROW(ChooseGameFolder(Here(), {"", "", ""}), ui::Error);
  EXPECT_THROW(ChooseGameFolder(Here(), {"", "", "AppData"}), ui::Error);
}
#endif

TEST_F(GameFolderTest, ANewSaveFolderStartsWithTheTemplate) {
  const fs::path folder = Home() / "deep" / "krestiki-noliki";
  PrepareGameFolder(folder, Template());
  EXPECT_EQ(ReadFile((folder / "Save" / "AutoSave.ini").string()), kTemplate);
  // A second start finds the player's statistics and leaves them alone.
  WriteFile((folder / "Save" / "AutoSave.ini").string(), "played");
  PrepareGameFolder(folder, Template());
  EXPECT_EQ(ReadFile((folder / "Save" / "AutoSave.ini").string()), "played");
}

#ifndef _WIN32
// A template from a read-only checkout or package store: the copy is the player's, with the
// mode his own new files get, so that every autosave can replace it.
TEST_F(GameFolderTest, AReadOnlyTemplateGivesAnOrdinaryWritableCopy) {
  fs::permissions(Template(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const mode_t umask : {022, 077}) {
    SCOPED_TRACE(umask);
    const fs::path folder = Home() / std::to_string(umask);
    const mode_t old = ::umask(umask);
    PrepareGameFolder(folder, Template());
    ::umask(old);
    struct stat copy {};
    ASSERT_EQ(::stat((folder / "Save" / "AutoSave.ini").c_str(), &copy), 0);
    EXPECT_EQ(copy.st_mode & 07777, 0644u & ~umask);
    EXPECT_EQ(ReadFile((folder / "Save" / "AutoSave.ini").string()), kTemplate);
    EXPECT_EQ(fs::directory_iterator(folder / "Save")->path().filename(), "AutoSave.ini");
  }
}
#endif

TEST_F(GameFolderTest, AnExistingSaveFolderIsNeverFilledIn) {
  // The player removed his statistics: the game starts them afresh itself, as it always has.
  fs::create_directories(Home() / "Save");
  PrepareGameFolder(Home(), Template());
  EXPECT_TRUE(fs::is_empty(Home() / "Save"));
}

TEST_F(GameFolderTest, WithoutATemplateTheSaveFolderIsStillMade) {
  PrepareGameFolder(Home(), Here() / "missing.ini");
  EXPECT_TRUE(fs::is_directory(Home() / "Save"));
  EXPECT_TRUE(fs::is_empty(Home() / "Save"));
}

TEST_F(GameFolderTest, AFolderThatCannotBeMadeIsReportedByName) {
  WriteFile("blocked", "a file where the folder should go");
  try {
    PrepareGameFolder(Here() / "blocked" / "krestiki-noliki", Template());
    ADD_FAILURE() << "no error";
  } catch (const ui::Error& error) {
    EXPECT_NE(std::string(error.what())
                  .find(ui::Utf8FromPath(fs::path("blocked") / "krestiki-noliki" / "Save") +
                        "»: " + stats::CauseOf(ENOTDIR)),
              std::string::npos)
        << error.what();
  }
}

#ifndef _WIN32
// HOME, XDG_DATA_HOME and owners are POSIX's.
using test::ScopedVariable;

TEST_F(GameFolderTest, TheGameEntersThePlayersFolderAndLeavesTheWorkingFolderAlone) {
  ScopedVariable home("HOME", Home().string());
  ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
  fs::create_directory("started-in");
  fs::current_path("started-in");
  EnterGameFolder(Template());
  const fs::path own = Home() / ".local" / "share" / "krestiki-noliki";
  EXPECT_EQ(fs::current_path(), own);
  EXPECT_EQ(ReadFile("Save/AutoSave.ini"), kTemplate);
  EXPECT_TRUE(fs::is_empty(Here() / "started-in"));
  // The player never sees this folder: messages name its files in full.
  EXPECT_EQ(stats::QuotedPath("Save/AutoSave.ini"),
            stats::Quoted((own / "Save/AutoSave.ini").string()));
}

// Root started with the player's HOME and no game folder yet (sudo without -H): every folder
// and file the game makes there, at the start and while it plays, is the player's.
TEST_F(GameFolderTest, WhatRootMakesInThePlayersHomeIsThePlayers) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
  constexpr uid_t kPlayer = 65534;  // nobody
  fs::create_directory(Home());
  ASSERT_EQ(::chown(Home().c_str(), kPlayer, kPlayer), 0);
  ScopedVariable home("HOME", Home().string());
  ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
  EnterGameFolder(Template());
  history::AppendRow(history::kHistoryPath, {{2026, 12, 16}, 0, 1, stats::Result::kWin, 1, 1});
  fs::remove(stats::kAutoSavePath);
  stats::ReplaceFile(stats::kAutoSavePath, "statistics");
  EXPECT_TRUE(stats::CreateFileIfAbsent("Save/До обнуления.ini", "statistics", 0644));
  int made = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Home())) {
    struct stat status {};
    ASSERT_EQ(::lstat(entry.path().c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kPlayer) << entry.path();
    EXPECT_EQ(status.st_gid, kPlayer) << entry.path();
    ++made;
  }
  EXPECT_EQ(made, 7);  // .local, share, the game folder, Save and its three files
}
#endif

TEST_F(GameFolderTest, APortableFolderKeepsItsPathsShort) {
  fs::create_directory("Save");
  EnterGameFolder(Template());
  EXPECT_EQ(stats::QuotedPath("Save/AutoSave.ini"), "«Save/AutoSave.ini»");
}

#ifndef _WIN32
TEST_F(GameFolderTest, AFolderThatCannotBeEnteredKeepsTheWorkingFolder) {
  ScopedVariable home("HOME", (Here() / "blocked").string());
  ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
  WriteFile("blocked", "");
  EXPECT_THROW(EnterGameFolder(Template()), ui::Error);
  EXPECT_EQ(fs::current_path(), Here());
}
#endif

}  // namespace
}  // namespace kn::app
