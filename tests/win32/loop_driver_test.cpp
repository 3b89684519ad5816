// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/loop_driver.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "ui/application.h"

namespace kn::ui::win32 {
namespace {

// The game's timers on the real clock, ticking through the thread's message loop.
TEST(LoopDriver, TimersTickThroughTheMessageLoopAndAnIdleGameGetsNoTimerMessage) {
  SystemClock clock;
  ScriptedRandom random;
  test::RecordingErrorBox errors;
  test::ScriptedDialogs dialogs;
  test::RecordingMedia media;
  Application app({clock, random, errors, dialogs, media});
  LoopDriver driver(app.Loop());

  Timer fast(app.Loop(), "fast", 20, true), slow(app.Loop(), "slow", 70, true);
  std::vector<std::string> ticks;
  fast.OnTimer = [&] { ticks.push_back("fast"); };
  slow.OnTimer = [&] {
    ticks.push_back("slow");
    fast.SetEnabled(false);
    slow.SetEnabled(false);
    PostQuitMessage(0);
  };
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);

  // However late a tick comes, the slow timer ends the run and the fast one ticked before it.
  ASSERT_GE(ticks.size(), 2u);
  EXPECT_EQ(ticks.front(), "fast");
  EXPECT_EQ(ticks.back(), "slow");
  // With no timer of the game running, the Windows timer is gone too.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 200, QS_TIMER);
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

}  // namespace
}  // namespace kn::ui::win32
