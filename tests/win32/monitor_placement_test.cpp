// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/monitor_placement.h"

#include <gtest/gtest.h>

#include "ui/win32/form_window.h"
#include "win32/window_input.h"

namespace kn::ui::win32 {
namespace {

using test::Pump;
using test::WindowHarness;

RECT FrameOf(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  return frame;
}

// The statistics widen the window: near the right edge of the screen it moves left to stay on
// the monitor's work area, and goes back when the statistics are hidden again; elsewhere it
// stays put.
TEST(MonitorPlacementTest, AWidenedWindowStaysOnItsMonitorAndComesBackWhenNarrowed) {
  struct Case {
    const char* what;
    int from_right;  // how far the narrow window's left edge lies from the work area's right
    bool moves;
  };
  const Case cases[] = {{"near the right edge", 320, true}, {"far from it", 900, false}};
  WindowHarness harness;
  Form form{"Form1", 275, 341};
  FormWindow window(harness.app, form);
  window.Show();
  Pump();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT work = monitor.rcWork;
  ASSERT_GT(work.right - work.left, 900) << "a screen wider than the window's widest";
  for (const Case& c : cases) {
    SetWindowPos(window.Handle(), nullptr, work.right - c.from_right, work.top + 40, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT narrow = FrameOf(window.Handle());
    form.SetClientSize(717, 341);
    const RECT wide = FrameOf(window.Handle());
    EXPECT_LE(wide.right, work.right) << c.what;
    EXPECT_EQ(wide.left != narrow.left, c.moves) << c.what;
    EXPECT_EQ(wide.top, narrow.top) << c.what;
    form.SetClientSize(275, 341);
    const RECT back = FrameOf(window.Handle());
    EXPECT_EQ(back.left, narrow.left) << c.what;
    EXPECT_EQ(back.top, narrow.top) << c.what;
  }
}

}  // namespace
}  // namespace kn::ui::win32
