// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/client_size.h"

namespace kn::ui::win32 {

// The frame is measured, not computed: only the made window knows how many lines its menu bar
// takes at a width, and the frame's size at a dpi is Windows' own. A second try puts right a
// menu bar that the first one broke anew.
void SetClientSize(HWND window, SIZE client) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    RECT outer, inner;
    if (!GetWindowRect(window, &outer) || !GetClientRect(window, &inner)) return;
    if (inner.right == client.cx && inner.bottom == client.cy) return;
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + client.cx - inner.right,
                 outer.bottom - outer.top + client.cy - inner.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace kn::ui::win32
