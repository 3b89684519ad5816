// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/data_lookup.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "ui/utf8_path.h"

namespace kn::ui {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;

// A game folder (the working folder) and an installed data folder beside it.
struct DataLookupTest : ::testing::Test {
  DataLookupTest() { SetInstalledDataFolder(Installed()); }
  ~DataLookupTest() override { SetInstalledDataFolder({}); }
  fs::path Installed() const { return dir.Path() / "share"; }
  std::string InInstalled(const std::string& path) const {
    return Utf8FromPath(Installed() / PathFromUtf8(path));
  }

  test::TempDir dir;
};

TEST_F(DataLookupTest, TheGameFoldersFileComesFirstThenTheInstalledOne) {
  struct Case {
    const char* what;
    bool in_game_folder;
    bool installed;
    std::string expected;
  };
  const std::string sound = "Data base/Sound/Фон/Гром.wav";
  for (const Case& c :
       {Case{"the player's own", true, true, sound}, Case{"only the player's", true, false, sound},
        Case{"installed", false, true, InInstalled(sound)},
        Case{"nowhere: as named", false, false, sound}}) {
    fs::remove_all("Data base");
    fs::remove_all(Installed());
    if (c.in_game_folder) WriteFile(sound, "own");
    if (c.installed) WriteFile(InInstalled(sound), "installed");
    EXPECT_EQ(LocateDataFile(sound), c.expected) << c.what;
    EXPECT_EQ(DataFileExists(sound), c.in_game_folder || c.installed) << c.what;
  }
}

TEST_F(DataLookupTest, AnAbsolutePathIsLookedUpNowhereElse) {
  const fs::path place = dir.Path() / "elsewhere.wav";
  const std::string absolute = Utf8FromPath(place);
  // The same path below the installed folder exists, and is still not looked at.
  WriteFile(InInstalled(Utf8FromPath(place.relative_path())), "installed");
  ASSERT_TRUE(fs::exists(Installed() / place.relative_path()));
  EXPECT_EQ(DataFileCandidates(absolute), std::vector<std::string>{absolute});
  EXPECT_FALSE(DataFileExists(absolute));
}

TEST_F(DataLookupTest, WithoutAnInstalledFolderOnlyTheGameFolderCounts) {
  WriteFile(InInstalled("Data base/Sound/Cpu.wav"), "installed");
  SetInstalledDataFolder({});
  EXPECT_EQ(DataFileCandidates("Data base/Sound/Cpu.wav"),
            std::vector<std::string>{"Data base/Sound/Cpu.wav"});
  EXPECT_FALSE(DataFileExists("Data base/Sound/Cpu.wav"));
}

}  // namespace
}  // namespace kn::ui
