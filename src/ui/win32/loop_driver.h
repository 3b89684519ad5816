// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/timer.h"

namespace kn::ui::win32 {

// Drives the game's event loop from one Windows timer, re-armed at the next due tick and
// killed while no timer of the game runs, so that an idle game gets no message at all.
// The ticks come as WM_TIMER through the thread's message loop.
class LoopDriver {
 public:
  explicit LoopDriver(EventLoop& loop);
  ~LoopDriver();
  LoopDriver(const LoopDriver&) = delete;
  LoopDriver& operator=(const LoopDriver&) = delete;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Rearm();

  EventLoop& loop_;
  HWND window_;  // message-only: it has no look, it only receives the timer
};

}  // namespace kn::ui::win32
