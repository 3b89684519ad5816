// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/shutdown_hooks.h"

#include <commctrl.h>

#include <utility>

namespace kn::ui::win32 {
namespace {

// Puts a window's close and session-end messages to two callbacks ahead of the window's own
// procedure, through a subclass that carries the object's address as its reference data.
constexpr UINT_PTR kHookId = 1;

}  // namespace

ShutdownHooks::ShutdownHooks(HWND window, std::function<bool()> close_query,
                             std::function<void()> end_session)
    : window_(window), close_query_(std::move(close_query)), end_session_(std::move(end_session)) {
  SetWindowSubclass(window_, Hook, kHookId, reinterpret_cast<DWORD_PTR>(this));
}

ShutdownHooks::~ShutdownHooks() {
  // The window may be gone before this object; if it still stands, the hook must come off, or
  // later messages would reach a destroyed object.
  if (IsWindow(window_)) RemoveWindowSubclass(window_, Hook, kHookId);
}

LRESULT CALLBACK ShutdownHooks::Hook(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR, DWORD_PTR self) {
  auto& hooks = *reinterpret_cast<ShutdownHooks*>(self);
  switch (message) {
    case WM_CLOSE:
      // Returning without DefSubclassProc keeps the window open, since destroying it is left to
      // the procedures further down the chain.
      if (!hooks.close_query_()) return 0;
      break;  // the window closes as usual
    case WM_QUERYENDSESSION:
      return hooks.close_query_() ? TRUE : FALSE;
    case WM_ENDSESSION:
      if (wparam) hooks.end_session_();  // FALSE: another program kept the session going
      return 0;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace kn::ui::win32
