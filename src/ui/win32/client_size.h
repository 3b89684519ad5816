// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

namespace kn::ui::win32 {

// Sizes a window so that its client area is client (device pixels), around it the frame as
// Windows draws it now: at the window's dpi, with a menu bar that a narrower window breaks
// into more lines. Its place stays.
void SetClientSize(HWND window, SIZE client);

}  // namespace kn::ui::win32
