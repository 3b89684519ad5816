// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

namespace kn::ui::win32 {

// The window procedure of a window made for an object (CreateWindowExW's last argument): the
// object learns its window at creation and handles every message from then until the window's
// last one; before that, and after, Windows' default does.
template <typename Window>
LRESULT RouteToObject(HWND window, UINT message, WPARAM wparam, LPARAM lparam, HWND Window::*handle,
                      LRESULT (Window::*handler)(UINT, WPARAM, LPARAM)) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<Window*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->*handle = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return (self->*handler)(message, wparam, lparam);
}

}  // namespace kn::ui::win32
