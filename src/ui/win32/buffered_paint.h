// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <functional>

namespace kn::ui::win32 {

// Answers WM_PAINT by drawing the whole client area off screen, on the face colour, and
// copying it at once, so that no control is ever seen half drawn.
void PaintBuffered(HWND window, const std::function<void(HDC dc)>& draw);

}  // namespace kn::ui::win32
