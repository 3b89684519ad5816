// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sounds and clips on the real media module, on a real X server (run under xvfb-run). A
// machine without a sound device plays through a silent sink that keeps time, so sounds
// still run to their end here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "media/media_files.h"
#include "support/qt_app.h"
#include "support/test_window.h"
#include "ui/qt/form_canvas.h"
#include "ui/qt/qt_media.h"
#include "ui/qt/qt_window.h"

namespace kn::ui::qt {
namespace {

namespace fs = std::filesystem;
using media_module::Status;

// The generated media pack: made by the test run's fixture, or here when run by hand.
fs::path Pack() {
  static const fs::path pack = [] {
    const fs::path made = KN_TEST_PACK;
    if (fs::exists(made / "stamp")) return made;
    const fs::path own = fs::temp_directory_path() / "kn-media-pack";
    const std::string command = std::string("'") + KN_SOURCE_DIR +
                                "/tools/media/make-media-pack.sh' '" + own.string() + "'";
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not make the media pack";
    return own;
  }();
  return pack;
}

// Waits for what the media system does by itself; generous, since a loaded machine is slow.
bool WaitFor(const std::function<bool()>& done) {
  return QTest::qWaitFor(done, 30000);
}

std::string Name(Status status) {
  const char* names[] = {"idle", "loading", "playing", "ended", "failed"};
  return names[static_cast<int>(status)];
}

struct MediaTest : ::testing::Test {
  MediaTest() {
    TestQtApp<QApplication>();
    fs::copy(Pack() / "Data base", "Data base", fs::copy_options::recursive);
  }
  bool Reaches(const MediaPlayer& player, Status status) {
    const bool reached = WaitFor([&] { return backend.StatusOf(player) == status; });
    if (!reached) ADD_FAILURE() << player.Name() << " stays " << Name(backend.StatusOf(player));
    return reached;
  }
  void Play(MediaPlayer& player, const std::string& path) {
    player.SetFileName(path);
    player.Open();
    player.Play();
  }

  test::TempDir dir;
  std::vector<std::string> warnings;
  QtMediaBackend backend{KN_MEDIA_MODULE,
                         [this](const std::string& line) { warnings.push_back(line); }};
  MediaPlayer mp{"MP", backend};
  MediaPlayer mp2{"MP2", backend};
};

TEST_F(MediaTest, EveryKindOfSoundPlaysToItsEnd) {
  struct Case {
    MediaPlayer& player;
    const char* path;
  };
  for (const Case& c :
       {Case{mp, media::kClickWav}, Case{mp, media::kFinalMid}, Case{mp2, media::kThunderWav}}) {
    SCOPED_TRACE(c.path);
    c.player.SetFileName(c.path);
    c.player.Open();
    EXPECT_NE(backend.StatusOf(c.player), Status::kEnded);
    c.player.Play();
    EXPECT_TRUE(Reaches(c.player, Status::kEnded));
  }
  EXPECT_TRUE(backend.ModuleLoaded());
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(MediaTest, OpeningAgainRewindsAndPlaysFromTheStart) {
  Play(mp, media::kCpuWav);
  ASSERT_TRUE(Reaches(mp, Status::kEnded));
  mp.Open();
  EXPECT_NE(backend.StatusOf(mp), Status::kEnded);
  mp.Play();
  EXPECT_TRUE(Reaches(mp, Status::kEnded));
}

TEST_F(MediaTest, TheTwoPlayersAreIndependentAndOpeningCutsOff) {
  Play(mp, media::kFinalMid);
  Play(mp2, media::kRainWav);
  ASSERT_TRUE(Reaches(mp, Status::kPlaying));
  ASSERT_TRUE(Reaches(mp2, Status::kPlaying));
  // A new sound on MP ends the tune at once; the rain on MP2 plays on.
  mp.SetFileName(media::kClickWav);
  mp.Open();
  EXPECT_NE(backend.StatusOf(mp), Status::kPlaying);
  EXPECT_EQ(backend.StatusOf(mp2), Status::kPlaying);
  mp.Play();
  EXPECT_TRUE(Reaches(mp, Status::kEnded));
  // Stopping is at once too, and a stopped player has nothing to play.
  mp2.Stop();
  EXPECT_EQ(backend.StatusOf(mp2), Status::kIdle);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(MediaTest, NewGameSilenceOpensAndStopsWithoutPlaying) {
  Play(mp, media::kFinalMid);
  ASSERT_TRUE(Reaches(mp, Status::kPlaying));
  mp.SetFileName(media::kCpuWav);
  mp.Open();
  mp.Stop();
  EXPECT_TRUE(Reaches(mp, Status::kIdle));
  QTest::qWait(300);
  EXPECT_EQ(backend.StatusOf(mp), Status::kIdle);
}

TEST_F(MediaTest, AFileThatCannotBePlayedCostsOneLineAndNothingElse) {
  struct Case {
    const char* path;
    std::string bytes;
  };
  const std::vector<Case> broken = {
      {"Data base/Sound/Cpu.wav", "not a sound at all"},
      {"Data base/Sound/Final.mid", ""},
      {"Data base/Sound/Фон/Гром.wav", std::string("RIFF\x10\0\0\0WAVEfmt ", 16)},
  };
  for (const Case& c : broken) test::WriteFile(c.path, c.bytes);
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : broken) {
      SCOPED_TRACE(c.path);
      Play(mp, c.path);
      EXPECT_TRUE(Reaches(mp, Status::kFailed));
    }
  }
  ASSERT_EQ(warnings.size(), broken.size());
  for (std::size_t i = 0; i < broken.size(); ++i)
    EXPECT_NE(warnings[i].find(broken[i].path), std::string::npos) << warnings[i];
  // The same player goes on with a good file.
  Play(mp, media::kClickWav);
  EXPECT_TRUE(Reaches(mp, Status::kEnded));
}

TEST_F(MediaTest, AMissingFileIsSkippedInSilenceAndStillCutsOff) {
  Play(mp2, media::kRainWav);
  ASSERT_TRUE(Reaches(mp2, Status::kPlaying));
  // The background file vanishes while its item is checked; the next tick names it.
  fs::remove(media::kThunderWav);
  Play(mp2, media::kThunderWav);
  EXPECT_EQ(backend.StatusOf(mp2), Status::kIdle);
  QTest::qWait(300);
  EXPECT_EQ(backend.StatusOf(mp2), Status::kIdle);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(MediaTest, WithoutItsModuleTheGameGoesOnSilentWithOneLine) {
  QtMediaBackend lost("/nonexistent/kn_qt_media",
                      [this](const std::string& line) { warnings.push_back(line); });
  MediaPlayer player("MP", lost);
  for (const char* path : {media::kClickWav, media::kCpuWav, media::kFinalMid}) {
    Play(player, path);
    player.Stop();
  }
  ASSERT_TRUE(WaitFor([&] { return !warnings.empty(); }));
  Play(player, media::kClickWav);
  QTest::qWait(300);
  EXPECT_FALSE(lost.ModuleLoaded());
  EXPECT_EQ(lost.StatusOf(player), Status::kIdle);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("/nonexistent/kn_qt_media"), std::string::npos) << warnings[0];
}

// The media system loads on its own thread; what the window asks meanwhile waits for it.
TEST_F(MediaTest, ASoundAskedForBeforeTheMediaSystemIsReadyPlaysOnceItIs) {
  backend.Preload();
  Play(mp, media::kCpuWav);
  ASSERT_FALSE(backend.ModuleLoaded()) << "the request came too late to wait";
  EXPECT_EQ(backend.StatusOf(mp), Status::kLoading);
  EXPECT_TRUE(Reaches(mp, Status::kEnded));
  EXPECT_TRUE(backend.ModuleLoaded());
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// Opening closes what the player had, in the order asked: a sound overtaken while it still
// waited is never opened. The overtaken file here cannot be played, so opening it would
// have cost a line.
TEST_F(MediaTest, ASoundStillWaitingIsReplacedByTheNextOnTheSamePlayer) {
  test::WriteFile(media::kFinalMid, "not a tune");
  Play(mp, media::kFinalMid);
  Play(mp2, media::kThunderWav);
  Play(mp, media::kClickWav);
  ASSERT_FALSE(backend.ModuleLoaded()) << "the requests came too late to wait";
  EXPECT_TRUE(Reaches(mp, Status::kEnded));
  EXPECT_TRUE(Reaches(mp2, Status::kPlaying)) << "the other player's sound was lost";
  QTest::qWait(300);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// The clips, in the real window over the board.
struct ClipTest : ::testing::Test {
  ClipTest() {
    TestQtApp<QApplication>();
    fs::copy(Pack() / "Data base", "Data base", fs::copy_options::recursive);
    w.Create();
    window = std::make_unique<QtWindow>(w.app, w.form.Form1, &backend);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    w.Advance(20);  // the watch offers "Видео" now that the clips exist
    w.Choose(w.form.N8);
  }
  QWidget* Area() { return window->Client()->ClipAreaOf(w.form.media.Animate); }
  // What covers the area while a clip shows.
  QWidget* Face() { return Area()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly); }
  // Both clips fill the area and are dark at their edges; the bare face is light.
  bool ShowsAPicture() { return qGray(Face()->grab().toImage().pixel(3, 3)) < 128; }

  test::TestWindow w;  // its folder is the working folder
  std::vector<std::string> warnings;
  QtMediaBackend backend{KN_MEDIA_MODULE,
                         [this](const std::string& line) { warnings.push_back(line); }};
  std::unique_ptr<QtWindow> window;
};

TEST_F(ClipTest, ALoopingClipCoversTheBoardUntilANewGame) {
  ASSERT_TRUE(w.form.N8.Checked());
  for (const char* clip : {media::kYouWinAvi, media::kGameOverAvi}) {
    SCOPED_TRACE(clip);
    w.form.media.ShowVideo(clip);
    EXPECT_EQ(Area()->geometry(), QRect(8, 94, 270, 240));
    EXPECT_TRUE(Area()->isVisible());
    ASSERT_NE(Face(), nullptr);
    EXPECT_TRUE(Face()->isVisible());
    EXPECT_EQ(Face()->geometry(), QRect(0, 0, 270, 240));
    EXPECT_TRUE(WaitFor([&] { return backend.ClipLoopsOf(Area()) >= 1; }))
        << "the clip stays " << Name(backend.ClipStatusOf(Area()));
    EXPECT_EQ(backend.ClipStatusOf(Area()), Status::kPlaying);
    EXPECT_TRUE(WaitFor([&] { return ShowsAPicture(); })) << "no frame reached the window";

    w.form.media.HideVideo();
    EXPECT_FALSE(Area()->isVisible());
    EXPECT_FALSE(Face()->isVisible());
    EXPECT_NE(backend.ClipStatusOf(Area()), Status::kPlaying);
  }
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(ClipTest, ABrokenOrVanishedClipLeavesTheBoardInView) {
  test::WriteFile(media::kGameOverAvi, "not a clip");
  fs::remove(media::kYouWinAvi);
  for (int round = 0; round < 2; ++round) {
    w.form.media.ShowVideo(media::kGameOverAvi);
    EXPECT_TRUE(WaitFor([&] { return backend.ClipStatusOf(Area()) == Status::kFailed; }));
    EXPECT_FALSE(Face()->isVisible());
    w.form.media.HideVideo();
    w.form.media.ShowVideo(media::kYouWinAvi);
    EXPECT_FALSE(Face()->isVisible());
    w.form.media.HideVideo();
  }
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(media::kGameOverAvi), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace kn::ui::qt
