// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/modal_scope.h"

#include <gtest/gtest.h>

#include <future>

#include "ui/win32/message_box.h"

namespace kn::ui::win32 {
namespace {

HWND TopLevelWindow(bool visible, bool enabled) {
  const HWND window =
      CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 0, 0,
                      100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  EnableWindow(window, enabled);
  return window;
}

// The game's windows while a box is open over the first: the owner is Windows' to disable,
// the history window takes no input, and what was hidden or disabled before is left as it was.
TEST(ModalScope, DisablesTheOtherShownWindowsAndEnablesAgainOnlyThose) {
  const HWND owner = TopLevelWindow(true, true);
  const HWND history = TopLevelWindow(true, true);
  const HWND hidden = TopLevelWindow(false, true);
  const HWND disabled_before = TopLevelWindow(true, false);
  {
    const ModalScope modal(owner);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindowEnabled(history));
    EXPECT_TRUE(IsWindowEnabled(hidden));
    EXPECT_FALSE(IsWindowEnabled(disabled_before));
  }
  EXPECT_TRUE(IsWindowEnabled(history));
  EXPECT_FALSE(IsWindowEnabled(disabled_before)) << "enabled a window it had not disabled";
  for (HWND window : {owner, history, hidden, disabled_before}) DestroyWindow(window);
}

// A real box: while it waits for its answer, neither the owner nor the history window takes
// input; once answered, both do again.
TEST(ModalScope, AMessageBoxBlocksTheHistoryWindowToo) {
  const HWND owner = TopLevelWindow(true, true);
  const HWND history = TopLevelWindow(true, true);
  std::future<bool> history_enabled = std::async(std::launch::async, [] {
    HWND box = nullptr;
    for (int i = 0; i < 200 && box == nullptr; ++i) {
      box = FindWindowW(L"#32770", L"Вопрос");
      if (box == nullptr) Sleep(100);
    }
    if (box == nullptr) return true;  // no box came: counted as not blocked
    const bool enabled = IsWindowEnabled(FindWindowExW(nullptr, nullptr, L"STATIC", L"история"));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return enabled;
  });
  SetWindowTextW(history, L"история");
  RussianMessageBox(owner, L"Закрыть?", L"Вопрос", MB_OK);
  EXPECT_FALSE(history_enabled.get());
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_TRUE(IsWindowEnabled(history));
  for (HWND window : {owner, history}) DestroyWindow(window);
}

}  // namespace
}  // namespace kn::ui::win32
