// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>

namespace kn::ui::win32 {

// Says news to screen readers as a notification of UI Automation from a window, which Narrator
// and NVDA speak at once wherever the focus is, each piece in turn. Windows has it from Windows
// 10 1709 on; it is looked up when first needed, so that the exe starts where it is missing
// (and under Wine), and the news then goes unsaid.
void RaiseUiaNotification(HWND window, const std::wstring& news);

}  // namespace kn::ui::win32
