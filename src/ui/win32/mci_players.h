// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/win32/mci_device.h"

namespace kn::ui::win32 {

// What a player or a clip is doing, as MCI tells it.
struct MediaState {
  DWORD mode = 0;  // MCI's mode (MCI_MODE_PLAY, ...); 0 when nothing is open
  DWORD position = 0;
  HWND frame = nullptr;  // where a clip shows
  Rect picture;          // where in its frame the clip is drawn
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
  // Loops path in the middle of frame, a window of area's size on the window's thread, and
  // tells the frame whether it plays.
  void ShowClip(const void* clip, HWND frame, const std::wstring& path, SIZE area);
  void HideClip(const void* clip);
  // Once the clip's frame is gone.
  void CloseClip(const void* clip);
  MediaState SoundState(const void* player) const;
  MediaState ClipState(const void* key) const;
  void CloseAll();

 private:
  MciDevice* SoundOf(const void* player) const;

  std::map<const void*, std::unique_ptr<MciDevice>> sounds_;
  struct Clip {
    HWND frame = nullptr;
    std::wstring path;
    std::unique_ptr<MciDevice> device;
  };
  std::map<const void*, Clip> clips_;
};

}  // namespace kn::ui::win32
