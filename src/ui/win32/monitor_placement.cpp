// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/monitor_placement.h"

namespace kn::ui::win32 {

// Hands the window's frame and its monitor's work area, both as left, top, width and height in
// screen pixels, to placement_, then moves the window to the answer.
void MonitorPlacement::Resized(HWND window) {
  RECT frame;
  MONITORINFO monitor{};
  // GetMonitorInfoW fails unless cbSize is filled in.
  monitor.cbSize = sizeof monitor;
  if (!GetWindowRect(window, &frame) ||
      !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
    return;
  const RECT& work = monitor.rcWork;
  const Point place = placement_.Resized(
      {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
      {work.left, work.top, work.right - work.left, work.bottom - work.top});
  // Nothing to do when the place is unchanged.
  if (place.x != frame.left || place.y != frame.top)
    SetWindowPos(window, nullptr, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kn::ui::win32
