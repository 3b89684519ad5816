// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <initializer_list>

#include "support/fakes.h"

namespace kn::test {

// What a FormWindow in a test needs around it: the application its input goes through.
using WindowHarness = AppHarness;

// Handles every message waiting, as the program's loop would.
void Pump();
// Tells a window that its monitor's scale is now dpi, as Windows does when the window moves to
// another monitor, suggesting the rectangle it has.
void ChangeDpi(HWND window, int dpi);
// Keys as the keyboard sends them, through Windows' input queue: a chord's keys held down in
// order and let go in reverse. Send only queues them; Press handles them too.
void Send(std::initializer_list<WORD> chord, DWORD flags = 0);
void Press(std::initializer_list<WORD> chord, DWORD flags = 0);
// The player's mouse at (x, y) of a window's client area. The pointer itself goes there too:
// a window that the pointer is not over is told at once that it left.
void MoveMouse(HWND window, int x, int y);
// A click at (x, y) of a window's client area: the mouse there, pressed and let go.
void ClickAt(HWND window, int x, int y);

}  // namespace kn::test
