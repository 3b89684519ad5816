// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/media_requests.h"
#include "ui/win32/mci_device.h"

namespace kn::ui::win32 {

// What a player or a clip is doing, as MCI tells it.
struct MediaState {
  DWORD mode = 0;  // MCI's mode (MCI_MODE_PLAY, ...); 0 when nothing is open
  DWORD position = 0;
  HWND frame = nullptr;  // where a clip shows
  Rect picture;          // where in its frame the clip is drawn
};

// The media thread's side of the players and clips: every MCI device, one for each track (so
// that several sound at once), made, used and closed on that thread.
class MciPlayers {
 public:
  // Carries out what the window asked of track. A clip's frame, a window of its area's size
  // on the window's thread, comes with its track's first request: the clip loops in its
  // middle, and the frame is told whether it plays.
  void Carry(int track, HWND frame, const MediaRequest& request);
  MediaState StateOf(int track) const;
  void CloseAll();

 private:
  struct Player {
    HWND frame = nullptr;  // of a clip
    std::unique_ptr<MciDevice> device;
  };
  void Reopen(Player& player, bool clip, const std::string& path);
  void PlayClip(Player& player);

  std::map<int, Player> players_;
};

}  // namespace kn::ui::win32
