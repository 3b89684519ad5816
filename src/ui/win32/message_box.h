// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>

namespace kn::ui::win32 {

// Windows' message box, modal to owner, whose buttons speak the game's Russian whatever the
// system's language ("ОК", "Да", "Нет"), and where Escape answers a question "Нет". Gives
// the button pressed (IDOK, IDYES, IDNO).
int RussianMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                      UINT style);

}  // namespace kn::ui::win32
