// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include "ui/controls.h"
#include "ui/media.h"

namespace kn::ui::win32 {

// Plays clips in the game's window: the window asks, the media backend plays.
class ClipHost {
 public:
  virtual ~ClipHost() = default;
  // Loops the clip's file over where (parent's client coordinates) until StopClip; asking
  // again for the same file changes nothing but the place.
  virtual void ShowClip(const Animate& clip, HWND parent, const Rect& where) = 0;
  virtual void StopClip(const Animate& clip) = 0;
};

// Called whenever the clip control changes: the clip loops exactly while the control is
// shown and active with a file.
void SyncClip(ClipHost& host, const Animate& clip, HWND parent, const Rect& where);

}  // namespace kn::ui::win32
