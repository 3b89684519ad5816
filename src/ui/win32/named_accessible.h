// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>

namespace kn::ui::win32 {

// Gives one of Windows' own controls the model's name for readers: its MSAA object is
// Windows' standard one in all but the name, so that a drop-down list reads as what it chooses,
// not as the item it shows. Answered through the control's WM_GETOBJECT, which every reader's
// AccessibleObjectFromWindow asks first.
void NameForReaders(HWND control, std::wstring name);

}  // namespace kn::ui::win32
