// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file watch that keeps "Фоновый звук" and "Видео" in step with their files: it must
// notice files and whole folders coming and going, whatever the depth, without polling.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/qt_app.h"
#include "support/test_window.h"
#include "ui/qt/qt_file_watch.h"

namespace kn::ui::qt {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFiles = {
    "Data base/Sound/Фон/Гром.wav", "Data base/Sound/Фон/Дождь.wav", "Data base/Video/GameOver.avi",
    "Data base/Video/YouWin.avi"};

// Which of the four files exist, as "1010".
std::string Present() {
  std::string present;
  for (const std::string& file : kFiles) present += fs::exists(file) ? '1' : '0';
  return present;
}

void Touch(const std::string& path) {
  test::WriteFile(path, "x");
}

// The watched folders below the test's folder, in order: ". | Data base | Data base/Video".
std::string Watched(const FileWatch& watch, const fs::path& root) {
  QStringList folders = watch.Folders();
  folders.sort();
  std::string text;
  for (const QString& folder : folders) {
    if (!text.empty()) text += " | ";
    text += fs::relative(folder.toStdString(), root).string();
  }
  return text;
}

struct FileWatchTest : ::testing::Test {
  // The callback's view of the files; a change is seen once a callback reports it.
  bool Sees(const std::string& expected) {
    return QTest::qWaitFor([&] { return seen == expected; }, 10000);
  }

  QCoreApplication& qt =
      TestQtApp<QCoreApplication>();  // before the watch, which needs its event loop
  test::TempDir dir;
  std::string seen = Present();
  FileWatch watch{kFiles, [this] { seen = Present(); }};
};

TEST_F(FileWatchTest, FollowsFilesAndFoldersComingAndGoing) {
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* expected;
  };
  const std::vector<Step> steps = {
      {"thunder, with all its folders at once", [] { Touch(kFiles[0]); }, "1000"},
      {"rain beside it", [] { Touch(kFiles[1]); }, "1100"},
      {"both clips",
       [] {
         Touch(kFiles[2]);
         Touch(kFiles[3]);
       },
       "1111"},
      {"one clip removed", [] { fs::remove(kFiles[3]); }, "1110"},
      {"a clip renamed into place",
       [] {
         Touch("Data base/Video/new.avi");
         fs::rename("Data base/Video/new.avi", kFiles[3]);
       },
       "1111"},
      {"the background folder renamed away",
       [] { fs::rename("Data base/Sound/Фон", "Data base/Sound/old"); }, "0011"},
      {"and back", [] { fs::rename("Data base/Sound/old", "Data base/Sound/Фон"); }, "1111"},
      {"the whole media folder renamed away", [] { fs::rename("Data base", "Old"); }, "0000"},
      {"and back", [] { fs::rename("Old", "Data base"); }, "1111"},
      {"the whole media folder deleted", [] { fs::remove_all("Data base"); }, "0000"},
      {"everything made again",
       [] {
         for (const std::string& f : kFiles) Touch(f);
       },
       "1111"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    ASSERT_EQ(Present(), step.expected);
    EXPECT_TRUE(Sees(step.expected)) << "the watch still sees " << seen;
  }
}

// Each folder from the game's folder down to the deepest one that exists: a folder that is
// renamed shows only in the folder above it.
TEST_F(FileWatchTest, WatchesTheFoldersThatExistOnTheWay) {
  EXPECT_EQ(Watched(watch, dir.Path()), ".");
  Touch(kFiles[2]);
  ASSERT_TRUE(Sees("0010"));
  EXPECT_EQ(Watched(watch, dir.Path()), ". | Data base | Data base/Video");
  fs::create_directories("Data base/Sound/Фон");
  const std::string all = ". | Data base | Data base/Sound | Data base/Sound/Фон | Data base/Video";
  EXPECT_TRUE(QTest::qWaitFor([&] { return Watched(watch, dir.Path()) == all; }, 10000))
      << Watched(watch, dir.Path());
}

}  // namespace
}  // namespace kn::ui::qt
