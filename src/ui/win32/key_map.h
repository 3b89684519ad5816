// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/keys.h"

namespace kn::ui::win32 {

// The game's key for a key Windows sends (WM_KEYDOWN's or WM_SYSKEYDOWN's wparam and lparam),
// with the modifiers held.
KeyPress KeyOf(WPARAM key, LPARAM flags, unsigned modifiers);
// The modifiers held at the moment of the message being handled.
unsigned HeldModifiers();

}  // namespace kn::ui::win32
