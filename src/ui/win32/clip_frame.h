// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/win32/mci_device.h"

namespace kn::ui::win32 {

// Where a clip shows: a child window over its area of the game's window, the button face
// where no picture is, and the clip looping in the middle at its own size (a larger one is cut
// at the edges). Made and used on the media thread, which draws the clip; clicks pass through
// to the game's window beneath, since the model decides what a click on the area does.
//
// The frame goes with its parent when the game's window is closed first: its clip is closed
// then, and the frame shows nothing more.
class ClipFrame {
 public:
  explicit ClipFrame(HWND parent);
  ~ClipFrame();
  ClipFrame(const ClipFrame&) = delete;
  ClipFrame& operator=(const ClipFrame&) = delete;

  // Loops path over where (the parent's client coordinates); the same clip again goes on
  // as it is, only moved. A clip that cannot be played leaves the frame hidden.
  void Show(const std::wstring& path, const Rect& where);
  void Hide();

  // Null once the frame's window is gone (or could not be made).
  HWND Handle() const { return window_; }
  const MciDevice* Clip() const { return clip_.get(); }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Centre();

  HWND window_ = nullptr;
  std::wstring path_;
  std::unique_ptr<MciDevice> clip_;
};

}  // namespace kn::ui::win32
