// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <functional>

namespace kn::ui::win32 {

// Brings Windows' ways of ending the game to it, on the game's window. A close (the close
// button, Alt+F4, the system menu, WM_CLOSE from another program such as taskkill) happens
// only when close_query says so. A logoff or shutdown asks close_query too, and a "no" there
// keeps the session going; once the session really ends, end_session runs before the answer
// goes back, since Windows may end the process at any moment after it.
class ShutdownHooks {
 public:
  ShutdownHooks(HWND window, std::function<bool()> close_query, std::function<void()> end_session);
  ~ShutdownHooks();
  ShutdownHooks(const ShutdownHooks&) = delete;
  ShutdownHooks& operator=(const ShutdownHooks&) = delete;

 private:
  static LRESULT CALLBACK Hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                               DWORD_PTR self);

  HWND window_;
  std::function<bool()> close_query_;
  std::function<void()> end_session_;
};

}  // namespace kn::ui::win32
