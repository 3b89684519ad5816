// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "media/media_files.h"
#include "support/test_window.h"
#include "ui/scratch.h"

namespace kn::media {
namespace {

using test::WriteFile;
using Calls = std::vector<std::string>;

struct MediaTest : ::testing::Test {
  MediaTest() { w.Create(); }
  void WriteAll() {
    for (const char* path : {kCpuWav, kClickWav, kGongWav, kFinalMid, kThunderWav, kRainWav,
                             kGameOverAvi, kYouWinAvi})
      WriteFile(path, "x");
  }
  std::string Play(const char* player, const char* path) {
    return std::string(player) + " play " + path;
  }
  test::TestWindow w;
};

TEST_F(MediaTest, EffectsOfAWholeGameOnTheEffectPlayer) {
  WriteAll();
  w.random.Script({2});
  w.Choose(w.form.N2);
  w.ClickCell(1);
  w.random.Script({3});  // the computer takes cell 4
  w.Advance(250);
  w.SetBoard("0..X0.X..");
  w.ClickCell(9);  // completes LineD1
  w.Advance(250);
  EXPECT_EQ(w.media.calls, (Calls{"MP open Data base/Sound/Cpu.wav", "MP stop Data base/Sound/Cpu.wav",
                                  "MP open Data base/Sound/Click.wav", Play("MP", kClickWav),
                                  "MP open Data base/Sound/Cpu.wav", Play("MP", kCpuWav),
                                  "MP open Data base/Sound/Click.wav", Play("MP", kClickWav),
                                  "MP open Data base/Sound/Cpu.wav", Play("MP", kCpuWav),
                                  "MP open Data base/Sound/Final.mid", Play("MP", kFinalMid)}));
  // A new game silences the music only through Cpu.wav.
  w.media.calls.clear();
  std::filesystem::remove(kCpuWav);
  w.random.Script({2});
  w.Choose(w.form.N2);
  EXPECT_TRUE(w.media.calls.empty());
}

TEST_F(MediaTest, WithoutFilesTheGameIsSilent) {
  w.random.Script({2});
  w.Choose(w.form.N2);
  w.ClickCell(5);
  w.Advance(5000);
  EXPECT_TRUE(w.media.calls.empty());
  EXPECT_EQ(w.Cell(5), "0");
}

TEST_F(MediaTest, TheBackgroundCycleDrawsThunderOrRain) {
  WriteAll();
  w.Advance(16);
  ASSERT_TRUE(w.form.N7.Enabled());
  w.Choose(w.form.N7);
  EXPECT_TRUE(w.form.N7.Checked());
  EXPECT_TRUE(w.form.media.Fon.Enabled());
  // d = draw + 1: 1, 5 and 10 thunder, the rest rain.
  const int reseeds = w.random.reseeds();
  w.random.Script({0, 1, 4, 9, 14});
  struct Tick {
    int after_ms;
    const char* file;
    int rnd;
  };
  for (const Tick& tick : {Tick{16, kThunderWav, 1}, {3000, kRainWav, 2}, {5000, kThunderWav, 5},
                           {3000, kThunderWav, 10}, {3000, kRainWav, 15}}) {
    w.media.calls.clear();
    w.Advance(tick.after_ms - 1);
    EXPECT_TRUE(w.media.calls.empty()) << tick.rnd;
    w.Advance(1);
    EXPECT_EQ(w.media.calls, (Calls{std::string("MP2 open ") + tick.file, Play("MP2", tick.file)}));
    EXPECT_EQ(ui::Rnd, tick.rnd);
  }
  EXPECT_EQ(w.random.reseeds(), reseeds + 5);
  // Switched off, the clip plays out and no new one starts.
  w.media.calls.clear();
  w.Choose(w.form.N7);
  w.Advance(20'000);
  EXPECT_TRUE(w.media.calls.empty());
  // On again, the cycle keeps the interval of its last tick.
  w.Choose(w.form.N7);
  w.Advance(4999);
  EXPECT_TRUE(w.media.calls.empty());
  w.Advance(1);
  EXPECT_EQ(w.media.calls.size(), 2u);
}

TEST_F(MediaTest, TheWatchOffersBackgroundAndVideoOnlyWithBothFiles) {
  w.Advance(16);
  EXPECT_FALSE(w.form.N7.Enabled());
  EXPECT_FALSE(w.form.N8.Enabled());
  WriteFile(kThunderWav, "x");
  WriteFile(kGameOverAvi, "x");
  w.Advance(16);
  EXPECT_FALSE(w.form.N7.Enabled());
  EXPECT_FALSE(w.form.N8.Enabled());
  WriteFile(kRainWav, "x");
  WriteFile(kYouWinAvi, "x");
  w.Advance(16);
  EXPECT_TRUE(w.form.N7.Enabled());
  EXPECT_TRUE(w.form.N8.Enabled());
  w.Choose(w.form.N8);
  std::filesystem::remove(kYouWinAvi);
  w.Advance(16);
  EXPECT_FALSE(w.form.N8.Enabled());
  EXPECT_TRUE(w.form.N8.Checked());  // the watch never touches the check mark
  EXPECT_TRUE(w.form.N7.Enabled());
}

// Where the file system tells the changes, time alone looks at nothing: only a change told
// brings the menu items up to date.
TEST_F(MediaTest, AWatchedProgramLooksAtTheFilesOnlyWhenAChangeIsTold) {
  w.form.media.WatchFiles();
  w.form.media.FilesChanged();
  ASSERT_FALSE(w.form.N7.Enabled());
  WriteAll();
  w.Advance(1000);
  EXPECT_FALSE(w.form.N7.Enabled());
  EXPECT_FALSE(w.form.N8.Enabled());
  w.form.media.FilesChanged();
  EXPECT_TRUE(w.form.N7.Enabled());
  EXPECT_TRUE(w.form.N8.Enabled());
  std::filesystem::remove(kYouWinAvi);
  w.Advance(1000);
  EXPECT_TRUE(w.form.N8.Enabled());
  w.form.media.FilesChanged();
  EXPECT_FALSE(w.form.N8.Enabled());
  EXPECT_TRUE(w.form.N7.Enabled());
}

TEST_F(MediaTest, VideoOnlyWithTheItemCheckedAndHiddenByANewGame) {
  WriteAll();
  w.random.Script({2});
  w.Choose(w.form.N2);
  w.SetBoard("00.XX....");
  w.ClickCell(3);
  w.Advance(250);
  EXPECT_FALSE(w.form.media.Animate.Visible());
  EXPECT_TRUE(w.form.game.Final2.Enabled());
  w.Choose(w.form.N8);  // switched on during the display: used at the next end
  w.random.Script({2});
  w.Choose(w.form.N2);
  w.SetBoard("00.XX....");
  w.ClickCell(3);
  w.Advance(250);
  EXPECT_TRUE(w.form.media.Animate.Visible());
  EXPECT_EQ(w.form.media.Animate.FileName(), kYouWinAvi);
  w.Choose(w.form.N8);  // switched off while the clip plays: it keeps looping
  EXPECT_TRUE(w.form.media.Animate.Active());
  w.random.Script({2});
  w.Choose(w.form.N2);
  EXPECT_FALSE(w.form.media.Animate.Visible());
  EXPECT_FALSE(w.form.media.Animate.Active());
}

}  // namespace
}  // namespace kn::media
