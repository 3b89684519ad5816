// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <functional>

#include "ui/controls.h"

namespace kn::ui::win32 {

// Where a clip shows: a child window over its area of the game's window, the button face where
// no picture is. It is made and used on the window's thread, and the media thread's MCI device
// draws the clip into it, so that no window of the media thread is related to the game's: a
// window of another thread in the game window's family would tie the two threads' input
// together, and the window would then wait whenever MCI is slow. Clicks pass through to the
// game's window beneath, since the model decides what a click on the area does.
//
// The frame shows once the media thread tells it that the clip plays in it, and only while it
// is wanted; it goes with its parent when the game's window is closed first.
class ClipFrame {
 public:
  // gone is called when the frame's window is destroyed, by whichever of the two goes first.
  ClipFrame(HWND parent, std::function<void()> gone);
  ~ClipFrame();
  ClipFrame(const ClipFrame&) = delete;
  ClipFrame& operator=(const ClipFrame&) = delete;

  // Over where (the parent's client coordinates), shown as soon as the clip plays.
  void Want(const Rect& where);
  void Hide();

  // Null once the frame's window is gone (or could not be made).
  HWND Handle() const { return window_; }

  // From the media thread, without waiting: whether the clip now plays in frame.
  static void TellPlaying(HWND frame, bool playing);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Gone();

  HWND window_ = nullptr;
  bool wanted_ = false;
  std::function<void()> gone_;
};

// Where a picture of its own size lies in the middle of area: a larger one is cut at the edges.
Rect CentredIn(SIZE area, SIZE picture);

}  // namespace kn::ui::win32
