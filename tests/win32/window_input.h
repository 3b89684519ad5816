// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <initializer_list>

namespace kn::test {

// Handles every message waiting, as the program's loop would.
void Pump();
// Keys as the keyboard sends them, through Windows' input queue: a chord's keys held down in
// order and let go in reverse. Send only queues them; Press handles them too.
void Send(std::initializer_list<WORD> chord, DWORD flags = 0);
void Press(std::initializer_list<WORD> chord, DWORD flags = 0);

}  // namespace kn::test
