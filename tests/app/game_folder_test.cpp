// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>

#include "support/deep_folder.h"
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/game_start.h"
#include "app/help.h"
#include "files/file_errors.h"
#include "files/file_write.h"
#include "files/game_folder_lock.h"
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

// What may stand at "Save" in the working folder, made there.
struct SaveHere {
  const char* what;
  void (*make)();
  const char* flaw;  // why it is not the game's; empty when it is, or when there is none
};

void NothingHere() {}
void SaveFolderHere() {
  fs::create_directory("Save");
}
void SaveFileHere() {
  WriteFile("Save", "");
}

#ifndef _WIN32
constexpr SaveHere kSavesHere[] = {
    {"nothing", NothingHere, ""},
    {"a folder", SaveFolderHere, ""},
    {"a link to a folder",
     [] {
       fs::create_directory("elsewhere");
       fs::create_directory_symlink("elsewhere", "Save");
     },
     ""},
    {"a file", SaveFileHere, "это файл, а не папка"},
    {"a link to nowhere", [] { fs::create_symlink("nowhere", "Save"); },
     "это ссылка, которая никуда не ведёт"},
    {"a pipe", [] { ASSERT_EQ(::mkfifo("Save", 0644), 0); }, "это не папка"},
};

TEST_F(GameFolderTest, TheWorkingFolderWithSaveIsPortableOtherwiseThePlayersOwnFolder) {
  const fs::path xdg = Here() / "data";
  const fs::path own = Home() / ".local" / "share" / "krestiki-noliki";
  for (const SaveHere& save : kSavesHere) {
    SCOPED_TRACE(save.what);
    const bool portable = save.make != NothingHere && *save.flaw == '\0';
    save.make();
    const fs::path players = portable ? fs::path() : own;
    struct Case {
      std::string xdg_data_home;
      fs::path expected;
    };
    for (const auto& [xdg_data_home, expected] : {
             Case{xdg.string(), portable ? fs::path() : xdg / "krestiki-noliki"}, Case{"", players},
             Case{"data", players},  // a relative XDG_DATA_HOME is ignored
         }) {
      const GameFolderChoice choice = ChooseGameFolder({xdg_data_home, Home().string()});
      EXPECT_EQ(choice.folder, expected) << xdg_data_home;
      EXPECT_EQ(choice.unusable_save, save.flaw) << xdg_data_home;
    }
    fs::remove("Save");
  }
}

TEST_F(GameFolderTest, WithoutAnyHomeThereIsNoFolderToKeepStatisticsIn) {
  EXPECT_THROW(ChooseGameFolder({"", ""}), ui::Error);
  EXPECT_THROW(ChooseGameFolder({"data", "home"}), ui::Error);
  // And the portable "Save" that could not be used is named as the other half of the cause.
  SaveFileHere();
  try {
    ChooseGameFolder({"", ""});
    ADD_FAILURE() << "no error";
  } catch (const ui::Error& error) {
    EXPECT_NE(std::string(error.what()).find("«Save» в папке запуска не годится: это файл"),
              std::string::npos)
        << error.what();
  }
}
#else
constexpr SaveHere kSavesHere[] = {
    {"nothing", NothingHere, ""},
    {"a folder", SaveFolderHere, ""},
    {"a file", SaveFileHere, "это файл, а не папка"},
};

TEST_F(GameFolderTest, TheWorkingFolderWithSaveIsPortableOtherwiseAppData) {
  const fs::path app_data = Here() / ui::PathFromUtf8("Данные программ");
  for (const SaveHere& save : kSavesHere) {
    SCOPED_TRACE(save.what);
    save.make();
    const GameFolderChoice choice = ChooseGameFolder({"", "", ui::Utf8FromPath(app_data)});
    const bool portable = save.make != NothingHere && *save.flaw == '\0';
    EXPECT_EQ(choice.folder, portable ? fs::path() : app_data / "krestiki-noliki");
    EXPECT_EQ(choice.unusable_save, save.flaw);
    fs::remove("Save");
  }
  EXPECT_THROW(ChooseGameFolder({"", "", ""}), ui::Error);
  EXPECT_THROW(ChooseGameFolder({"", "", "AppData"}), ui::Error);
}
#endif

// The game's start on either system: a "Save" it cannot use sends it to the player's own folder
// (the player's records would split between two places), and the status bar says so, with the
// cause and the folder used instead.
TEST_F(GameFolderTest, ASaveThatCannotBeUsedIsNamedInTheStatusBarWithTheFolderUsed) {
#ifdef _WIN32
  test::ScopedVariable app_data("APPDATA", (Here() / "appdata").string());
  const fs::path own = Here() / "appdata" / "krestiki-noliki";
#else
  test::ScopedVariable home("HOME", Home().string());
  test::ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
  const fs::path own = Home() / ".local" / "share" / "krestiki-noliki";
#endif
  for (const SaveHere& save : kSavesHere) {
    SCOPED_TRACE(save.what);
    fs::current_path(Here());
    save.make();
    const bool portable = save.make != NothingHere && *save.flaw == '\0';
    ui::StatusBar bar("StatusBar1", {{"Программа загружена", 100}});
    {
      const GameStart start(Template(), {});
      ASSERT_EQ(start.Refusal(), "");
      start.TellWhereFilesAreKept(bar);
      std::error_code none_there;
      EXPECT_EQ(fs::equivalent(fs::current_path(), own, none_there), !portable);
    }
    if (*save.flaw == '\0') {
      EXPECT_EQ(bar.Panels()[0], ui::StatusPanel("Программа загружена", 100));
    } else {
      EXPECT_EQ(bar.PanelText(0), "Статистика в другой папке");
      EXPECT_EQ(bar.Panels()[0].detail, "«Save» в папке " +
                                            stats::Quoted(ui::Utf8FromPath(Here())) +
                                            " не может хранить статистику: " + save.flaw +
                                            ". Статистика и история игр ведутся в папке " +
                                            stats::Quoted(ui::Utf8FromPath(own)) + ".");
    }
    fs::current_path(Here());
    fs::remove("Save");
  }
}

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
  // Written as the system writes paths, whatever the game keeps.
#ifdef _WIN32
  EXPECT_EQ(stats::QuotedPath("Save/AutoSave.ini"), "«Save\\AutoSave.ini»");
#else
  EXPECT_EQ(stats::QuotedPath("Save/AutoSave.ini"), "«Save/AutoSave.ini»");
#endif
}

#ifndef _WIN32
// A folder far down (5,200 bytes of path, more than any path may be) is reached by relative
// names alone: its "Save" is the game's, the player's own folder stays untouched, and what
// names the folder shows its own name rather than a path no one could use.
TEST_F(GameFolderTest, APortableFolderDeeperThanAnyPathIsStillTheGameFolder) {
  ScopedVariable home("HOME", Home().string());
  ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
  const test::DeepFolder deep(5200);
  deep.Enter();
  fs::create_directory("Save");
  ui::StatusBar bar("StatusBar1", {{"Программа загружена", 100}});
  const GameStart start(Template(), {});
  ASSERT_EQ(start.Refusal(), "");
  start.TellWhereFilesAreKept(bar);
  EXPECT_EQ(bar.Panels()[0], ui::StatusPanel("Программа загружена", 100));
  EXPECT_FALSE(fs::exists(Home()));
  stats::ReplaceFile(stats::kAutoSavePath, "played here");
  EXPECT_EQ(ReadFile(stats::kAutoSavePath), "played here");
  EXPECT_EQ(stats::QuotedPath(stats::kAutoSavePath), "«Save/AutoSave.ini»");

  const std::string shown = "«…/" + deep.Name();
  const std::string help = HelpText(fs::current_path(), "Ctrl+N", "Ctrl+Q").paragraphs.back();
  EXPECT_NE(help.find(shown + "/Save/AutoSave.ini»"), std::string::npos) << help;
  EXPECT_NE(help.find(shown + "/Save/History.csv»"), std::string::npos) << help;
  const stats::GameFolderLock second;
  ASSERT_TRUE(second.HeldByAnotherGame());
  EXPECT_NE(second.RefusalMessage().find(shown + "» используется"), std::string::npos)
      << second.RefusalMessage();
}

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
