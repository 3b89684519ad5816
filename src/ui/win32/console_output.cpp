// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/console_output.h"

#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

// GetStdHandle gives null when the process has no such stream and INVALID_HANDLE_VALUE when it
// fails, and CreateFileW fails with the latter, so one test serves both callers.
bool Usable(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// A console shows wide text in any code page; a file or pipe gets the UTF-8 bytes.
bool Write(HANDLE handle, const std::string& text) {
  DWORD mode, written;
  // The call succeeds for console handles alone, which makes it the test for a console; the mode
  // itself is not used.
  if (GetConsoleMode(handle, &mode)) {
    const std::wstring wide = Wide(text);
    return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  }
  return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

std::vector<std::string> Utf8Arguments(int count, const wchar_t* const* wide) {
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  return arguments;
}

bool WriteToConsole(DWORD stream, const std::string& text) {
  // A usable stream settles the matter: if writing to it fails, false goes back without a try at
  // the console.
  if (const HANDLE inherited = GetStdHandle(stream); Usable(inherited))
    return Write(inherited, text);
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  const HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (!Usable(console)) return false;
  const bool written = Write(console, text);
  // Only the handle opened here is closed; the inherited one belongs to the process.
  CloseHandle(console);
  return written;
}

}  // namespace kn::ui::win32
