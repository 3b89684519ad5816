// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <string>

namespace kn::test {

// A tiny X client that does to another program's window what a user and a window manager
// do: clicks at a point (through the XTEST extension, as real input) and the window
// manager's close message (WM_PROTOCOLS / WM_DELETE_WINDOW).
class XClient {
 public:
  XClient();  // on $DISPLAY
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  bool Connected() const {
    return connection_ != nullptr && !xcb_connection_has_error(connection_);
  }
  // The mapped top-level window of a process (by _NET_WM_PID), once it appears; one other
  // than except, when given (a dialog over the main window).
  std::optional<xcb_window_t> WaitForWindowOf(pid_t pid, std::chrono::seconds timeout,
                                              xcb_window_t except = XCB_NONE);
  // A left click at a point of the window, relative to its top-left corner.
  void Click(xcb_window_t window, int x, int y);
  // A key pressed and let go with Control held, where the pointer is (the window under it has
  // the keyboard on a server without a window manager): "o" for Ctrl+O.
  void PressWithControl(xcb_keysym_t key);
  // What a window manager sends when the user closes the window.
  void SendDeleteWindow(xcb_window_t window);
  // The window's title (_NET_WM_NAME, UTF-8).
  std::string Title(xcb_window_t window);
  // The window's size in pixels.
  xcb_rectangle_t Geometry(xcb_window_t window);

 private:
  xcb_atom_t Atom(const char* name);
  std::optional<xcb_window_t> FindWindowOf(pid_t pid, xcb_window_t except);
  xcb_keycode_t KeycodeOf(xcb_keysym_t key);

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

}  // namespace kn::test
