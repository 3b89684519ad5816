// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/clip_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kn::ui::win32 {
namespace {

struct RecordingClips : ClipHost {
  void ShowClip(const Animate& clip, HWND, const Rect& where) override {
    calls.push_back("show " + clip.FileName() + " at " + std::to_string(where.left));
  }
  void StopClip(const Animate&) override { calls.push_back("stop"); }
  std::vector<std::string> calls;
};

// The clip loops exactly while its control is shown and active with a file.
TEST(SyncClip, ShowsTheClipOnlyWhileTheControlIsShownAndActiveWithAFile) {
  struct Case {
    bool visible, active;
    const char* file;
    const char* call;
  };
  const Case cases[] = {
      {true, true, "Победа.avi", "show Победа.avi at 8"},
      {false, true, "Победа.avi", "stop"},
      {true, false, "Победа.avi", "stop"},
      {true, true, "", "stop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call));
    Animate clip("Animate", {8, 94, 270, 240});
    clip.SetVisible(c.visible);
    clip.SetActive(c.active);
    clip.SetFileName(c.file);
    RecordingClips host;
    SyncClip(host, clip, nullptr, clip.Bounds());
    EXPECT_EQ(host.calls, std::vector<std::string>{c.call});
  }
}

}  // namespace
}  // namespace kn::ui::win32
