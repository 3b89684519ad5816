// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_process.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "window_input.h"

namespace kn::test {
namespace {

// Starts a program, finds its windows, sends mouse input and waits for the results. WaitFor is the
// polling loop under both the window search and BringToFront; the search hands a WindowSearch
// through EnumWindows to Look, which fills in the match. A GameProcess holds the process and
// thread handles until its destructor, so the exit code can still be read after the process has
// ended. Client points are turned into screen points before the click.
struct WindowSearch {
  DWORD process;
  const wchar_t* window_class;
  HWND found = nullptr;
};

BOOL CALLBACK Look(HWND window, LPARAM search_address) {
  auto& search = *reinterpret_cast<WindowSearch*>(search_address);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t window_class[64] = L"";
  GetClassNameW(window, window_class, 64);
  if (process != search.process || !IsWindowVisible(window) ||
      std::wstring(window_class) != search.window_class)
    return TRUE;
  search.found = window;
  // FALSE ends the enumeration at the first match, so no later window replaces it.
  return FALSE;
}

void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

}  // namespace

bool WaitFor(const std::function<bool()>& condition, DWORD limit_ms) {
  for (const ULONGLONG end = GetTickCount64() + limit_ms; GetTickCount64() < end; Sleep(50))
    if (condition()) return true;
  // One last look, for a condition that came true during the final sleep; with a limit of 0 this
  // is the only one.
  return condition();
}

GameProcess::GameProcess(const std::filesystem::path& exe, const std::filesystem::path& folder,
                         const std::wstring& arguments) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Quoted so that a path with spaces stays one argument, and kept in a local string because
  // CreateProcessW may write to the command line.
  std::wstring command_line = L"\"" + exe.wstring() + L"\" " + arguments;
  if (!CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process_))
    throw std::runtime_error("the game could not be started");
  WaitForInputIdle(process_.hProcess, 30000);
}

GameProcess::~GameProcess() {
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 99);
    // TerminateProcess returns before the process is gone, so this gives it up to 10 seconds to
    // end.
    WaitForSingleObject(process_.hProcess, 10000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND GameProcess::WaitForWindow(const wchar_t* window_class) const {
  WindowSearch search{process_.dwProcessId, window_class};
  WaitFor([&] {
    EnumWindows(Look, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  });
  return search.found;
}

std::optional<DWORD> GameProcess::WaitForExit(DWORD limit_ms) const {
  if (WaitForSingleObject(process_.hProcess, limit_ms) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

void BringToFront(HWND window) {
  SetForegroundWindow(window);
  WaitFor([window] { return GetForegroundWindow() == window; }, 5000);
}

void ClickScreen(POINT at) {
  SetCursorPos(at.x, at.y);
  SendMouse(MOUSEEVENTF_MOVE);  // a move first, as a hand makes, so that the press has a place
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_LEFTUP);
}

void ClickClient(HWND window, POINT at) {
  ClientToScreen(window, &at);
  ClickScreen(at);
}

std::optional<POINT> CloseButtonOf(HWND window) {
  TITLEBARINFO title{};
  title.cbSize = sizeof title;
  if (!GetTitleBarInfo(window, &title)) return std::nullopt;
  // Along the middle of the title bar, from its right end: the button's first and last point.
  const int y = (title.rcTitleBar.top + title.rcTitleBar.bottom) / 2;
  std::optional<int> right, left;
  // The window itself is asked about each point, going left: the first hit fixes the right end,
  // every hit moves the left one, and the first miss after a hit stops the scan. Hits from 380
  // down to 351 give x = 365.
  for (int x = title.rcTitleBar.right; x > title.rcTitleBar.left; --x) {
    const bool close = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE;
    if (close && !right) right = x;
    if (close) left = x;
    if (!close && right) break;
  }
  if (!right) return std::nullopt;
  return POINT{(*left + *right) / 2, y};
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kn::test
