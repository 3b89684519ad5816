// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "ui/media.h"
#include "ui/media_tracks.h"
#include "ui/win32/clip_frame.h"
#include "ui/win32/clip_host.h"
#include "ui/win32/mci_players.h"
#include "ui/win32/message_loop.h"

namespace kn::ui::win32 {

// The players MP and MP2 and the clips, on Windows' own media layer (MCI). Every device lives
// on a thread of its own: the window only hands its requests over, in order, and never waits
// for MCI, so no sound or clip, however slow to open, ever holds the window up. What each was
// asked, and which requests merge while the thread is busy, is the model's MediaTracks. The
// thread starts with the first file that exists. A file that is missing, or that MCI cannot
// open or play, is skipped in silence and the game goes on without it.
//
// Made and used on the window's thread, which also makes the frames the clips are drawn in.
// The game's window may be closed before it or after: a clip whose window goes is closed with
// it.
class MciMedia : public MediaBackend, public ClipHost {
 public:
  MciMedia();
  ~MciMedia() override;

  void Open(const MediaPlayer& player) override;
  void Play(const MediaPlayer& player) override;
  void Stop(const MediaPlayer& player) override;
  void ShowClip(const Animate& clip, HWND parent, const Rect& where) override;
  void StopClip(const Animate& clip) override;

  // What MCI says of a player or a clip once the requests made before have been carried out:
  // for the tests and for diagnosis, never for the window's thread to wait on.
  std::future<MediaState> StateOf(const MediaPlayer& player);
  std::future<MediaState> StateOf(const Animate& clip);

 private:
  std::future<MediaState> Ask(int track);
  // The frame a clip track shows in, on the window's thread; nullptr once it is no clip's.
  HWND FrameOf(int track) const;

  MciPlayers players_;  // used on the media thread only
  MediaTracks tracks_;
  // Ends after the frames, while all above still stands.
  WorkerThread thread_{std::make_unique<MessageLoop>()};
  // Each clip's frame, on the window's thread: gone first, telling the media thread so.
  std::map<const Animate*, std::unique_ptr<ClipFrame>> frames_;
};

}  // namespace kn::ui::win32
