// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kn::test {

// The game's exe, taken before any test changes the working folder, and the classes of its
// windows: the game's own and the second one (the history).
inline const std::filesystem::path kGameExe = std::filesystem::absolute(KN_GAME_EXE);
inline constexpr wchar_t kGameWindow[] = L"KrestikiNolikiForm";
inline constexpr wchar_t kSecondWindow[] = L"KrestikiNolikiOwned";

// Waits for a condition, looking every 50 ms, up to a limit that only a hung game reaches:
// false then.
bool WaitFor(const std::function<bool()>& condition, DWORD limit_ms = 60000);

// The real game, started as a player starts it: the exe with a working folder. Whatever still
// runs when this goes is ended, so that a failed test leaves no game behind.
class GameProcess {
 public:
  GameProcess(const std::filesystem::path& exe, const std::filesystem::path& folder);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  DWORD Id() const { return process_.dwProcessId; }
  // The process's shown top-level window of a class (the game's, a message box's "#32770"),
  // once it is there; nullptr when it never comes.
  HWND WaitForWindow(const wchar_t* window_class) const;
  // The exit code once the game has ended; nothing when it does not end.
  std::optional<DWORD> WaitForExit(DWORD limit_ms = 30000) const;

 private:
  PROCESS_INFORMATION process_{};
};

// Real input, through Windows' input queue to the window in front: a click at a point of a
// window's client area, and a click at a point of the screen.
void ClickClient(HWND window, POINT at);
void ClickScreen(POINT at);
// Brings a window to the front, so that the keys go there.
void BringToFront(HWND window);

// The screen point of the window's close button in its title bar.
std::optional<POINT> CloseButtonOf(HWND window);

// A file's bytes, empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

}  // namespace kn::test
