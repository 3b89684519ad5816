// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "support/fakes.h"
#include "ui/application.h"

namespace kn::ui::win32 {

// What a FormWindow in a test needs around it: the application its input goes through, over
// a clock and boxes of the tests' own.
struct WindowHarness {
  ManualClock clock;
  ScriptedRandom random;
  test::RecordingErrorBox errors;
  test::ScriptedDialogs dialogs;
  test::RecordingMedia media;
  Application app{{clock, random, errors, dialogs, media}};
};

// Handles every message waiting, as the program's loop would.
inline void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The player's mouse at (x, y) of a window's client area. The pointer itself goes there too:
// a window that the pointer is not over is told at once that it left.
inline void MoveMouse(HWND window, int x, int y) {
  POINT at{x, y};
  ClientToScreen(window, &at);
  SetCursorPos(at.x, at.y);
  PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  Pump();
}

inline void ClickAt(HWND window, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  PostMessageW(window, WM_MOUSEMOVE, 0, at);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(window, WM_LBUTTONUP, 0, at);
  Pump();
}

}  // namespace kn::ui::win32
