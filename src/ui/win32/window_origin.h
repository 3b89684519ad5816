// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/controls.h"

namespace kn::ui::win32 {

// Where a control's top left corner lies in its window's client area, every container
// between adding its offset, as the model's hit test counts them.
Point WindowOrigin(const Control& control);

// Where a rectangle of a window's client area, in the model's coordinates, lies on the screen:
// what a screen reader is told of a drawn control's place.
RECT ScreenRect(HWND window, const Rect& client);

}  // namespace kn::ui::win32
