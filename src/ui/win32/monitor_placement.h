// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/window_placement.h"

namespace kn::ui::win32 {

// Keeps a window that has just changed its size on the work area of its monitor (clear of the
// task bar), as ui/window_placement decides: moved left when it widens past the right edge,
// back where it stood when it narrows.
class MonitorPlacement {
 public:
  void Resized(HWND window);

 private:
  WindowPlacement placement_;
};

}  // namespace kn::ui::win32
