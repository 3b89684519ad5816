// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

namespace kn::ui::win32 {

// The accelerator for a menu item's key in portable text ("Ctrl+Shift+S", "F2"), choosing the
// command cmd; nothing for a text that names no key.
std::optional<ACCEL> AccelFor(std::string_view shortcut, WORD cmd);

}  // namespace kn::ui::win32
