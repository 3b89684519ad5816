// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/win32/clip_frame.h"
#include "ui/win32/mci_device.h"

namespace kn::ui::win32 {

// What a player or a clip is doing, as MCI tells it.
struct MediaState {
  DWORD mode = 0;  // MCI's mode (MCI_MODE_PLAY, ...); 0 when nothing is open
  DWORD position = 0;
  HWND frame = nullptr;  // where a clip shows
};

// The media thread's side of the players and clips: every MCI device, one for each player
// (so that several sound at once) and one for each clip, made, used and closed on that
// thread. A player or clip is known by its key, which is never looked into.
class MciPlayers {
 public:
  // Closes what the player had open, then opens path (nothing when it is empty).
  void Open(const void* player, const std::wstring& path);
  void Play(const void* player);
  void Stop(const void* player);
  void ShowClip(const void* clip, HWND parent, const std::wstring& path, const Rect& where);
  void HideClip(const void* clip);
  MediaState SoundState(const void* player) const;
  MediaState ClipState(const void* clip) const;
  void CloseAll();

 private:
  MciDevice* SoundOf(const void* player) const;

  std::map<const void*, std::unique_ptr<MciDevice>> sounds_;
  std::map<const void*, std::unique_ptr<ClipFrame>> clips_;
};

}  // namespace kn::ui::win32
