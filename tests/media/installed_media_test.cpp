// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game with only the media pack installed beside it, and a player's own files on top.
#include <gtest/gtest.h>

#include "media/media_files.h"
#include "support/test_window.h"
#include "ui/data_lookup.h"
#include "ui/utf8_path.h"

namespace kn::media {
namespace {

using test::WriteFile;
using Calls = std::vector<std::string>;

struct InstalledMediaTest : ::testing::Test {
  InstalledMediaTest() {
    ui::SetInstalledDataFolder(Installed());
    for (const char* path :
         {kCpuWav, kClickWav, kGongWav, kFinalMid, kThunderWav, kRainWav, kGameOverAvi, kYouWinAvi})
      WriteFile(InInstalled(path), "x");
    w.Create();
  }
  ~InstalledMediaTest() override { ui::SetInstalledDataFolder({}); }
  std::filesystem::path Installed() const { return w.dir.Path() / "share"; }
  std::string InInstalled(const char* path) const {
    return ui::Utf8FromPath(Installed() / ui::PathFromUtf8(path));
  }

  test::TestWindow w;
};

TEST_F(InstalledMediaTest, TheInstalledPackOffersBackgroundAndVideoAndPlays) {
  w.Advance(16);
  EXPECT_TRUE(w.form.N7.Enabled());
  EXPECT_TRUE(w.form.N8.Enabled());
  w.Choose(w.form.N8);
  w.random.Script({2});
  w.Choose(w.form.N2);
  w.SetBoard("00.XX....");
  w.ClickCell(3);
  w.Advance(250);
  EXPECT_EQ(w.form.media.Animate.FileName(), InInstalled(kYouWinAvi));
  const std::string cpu = InInstalled(kCpuWav), click = InInstalled(kClickWav),
                    music = InInstalled(kFinalMid);
  EXPECT_EQ(w.media.calls,
            (Calls{"MP open " + cpu, "MP stop " + cpu, "MP open " + click, "MP play " + click,
                   "MP open " + cpu, "MP play " + cpu, "MP open " + music, "MP play " + music}));
}

TEST_F(InstalledMediaTest, APlayersOwnFileReplacesTheInstalledOneAlone) {
  WriteFile(kClickWav, "mine");
  w.random.Script({2});
  w.Choose(w.form.N2);
  w.SetBoard("X........");
  w.media.calls.clear();
  w.ClickCell(1);  // taken: the gong, still the installed one
  w.ClickCell(5);
  const std::string gong = InInstalled(kGongWav), click = kClickWav;
  EXPECT_EQ(w.media.calls,
            (Calls{"MP open " + gong, "MP play " + gong, "MP open " + click, "MP play " + click}));
}

}  // namespace
}  // namespace kn::media
