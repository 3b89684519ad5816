// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kn::ui::win32 {

// The program's arguments (wmain's) in UTF-8, as typed, whatever the system's code page.
std::vector<std::string> Utf8Arguments(int count, const wchar_t* const* wide);

// A program made for the desktop has no console of its own. Writes text (UTF-8) to where the
// standard stream (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE) was sent, a file or a pipe, else to
// the console the program was started from. False when there is neither, as when started
// from a shortcut.
bool WriteToConsole(DWORD stream, const std::string& text);

}  // namespace kn::ui::win32
