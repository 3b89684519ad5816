// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/clip_host.h"

namespace kn::ui::win32 {

void SyncClip(ClipHost& host, const Animate& clip, HWND parent, const Rect& where) {
  if (clip.Visible() && clip.Active() && !clip.FileName().empty())
    host.ShowClip(clip, parent, where);
  else
    host.StopClip(clip);
}

}  // namespace kn::ui::win32
