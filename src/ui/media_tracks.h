// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "ui/media_requests.h"
#include "ui/media_status.h"

namespace kn::ui {

// The window's side of a media system that lives on a thread of its own: what each sound
// player and each clip area was asked, merged into the requests the media thread takes up,
// and what that thread last told of them. A file that is missing is skipped in silence; one
// that cannot be played, or a media system that cannot be loaded, costs one line for the
// whole run. Used on the window's thread only.
class MediaTracks {
 public:
  struct Hooks {
    std::function<bool(const std::string& path)> is_file;
    // A request now waits for track: the media thread is to take it (Take).
    std::function<void(int track)> send;
    // A clip's face over its area: shown for a new clip, cleared when it stops or fails.
    std::function<void(const void* area)> show_face;
    std::function<void(const void* area)> clear_face;
    std::function<void(const std::string& line)> tell;
  };

  explicit MediaTracks(Hooks hooks) : hooks_(std::move(hooks)) {}

  // Sound players, keyed by their model's address.
  void Open(const void* player, const std::string& path);
  void Play(const void* player);
  void Stop(const void* player);
  // Clip areas: a clip loops over its area until stopped; asking again for the same clip
  // changes nothing.
  void ShowClip(const void* area, const std::string& path);
  void StopClip(const void* area);
  // The area is gone: whatever it showed is closed.
  void ClipGone(const void* area);

  // On the media thread: the request waiting for track, if any.
  std::optional<MediaRequest> Take(int track) { return requests_.Take(track); }

  // News from the media thread, passed on to the window's thread in the order told.
  void Heard(int track, std::uint64_t serial, MediaStatus status);
  void Looped(int track);
  void Loaded(bool loaded, const std::string& why);
  void Report(const std::string& path, const std::string& error);

  // The area of a clip track that is showing, or nullptr.
  const void* ShowingArea(int track) const;
  // The track a player or a clip area is heard of on, 0 when it has none (a gone area).
  int SoundTrack(const void* player) const;
  int ClipTrack(const void* area) const;
  bool ModuleLoaded() const { return loaded_; }
  MediaStatus StatusOf(const void* player) const;
  MediaStatus ClipStatusOf(const void* area) const;
  int ClipLoopsOf(const void* area) const;

 private:
  struct Track {
    int id = 0;
    const void* area = nullptr;  // of a clip; nullptr for a sound
    bool asked = false;          // the media thread has heard of it
    bool open = false;           // a file that exists is open
    bool showing = false;
    std::string path;  // of the clip showing
    MediaStatus status = MediaStatus::kIdle;
    std::uint64_t serial = 0;  // of the last request
    int loops = 0;
  };

  Track& NewTrack(const void* area);
  Track& TrackOf(std::map<const void*, int>& keys, const void* key, const void* area);
  const Track* Find(const std::map<const void*, int>& keys, const void* key) const;
  void ClearFace(const Track& track);
  template <typename Merge>
  void Ask(Track& track, MediaStatus now, Merge merge);

  Hooks hooks_;
  bool loaded_ = false;
  bool unusable_ = false;  // the media system could not be loaded
  std::set<std::string> reported_;
  int next_id_ = 0;
  std::map<int, Track> tracks_;
  std::map<const void*, int> sounds_;
  std::map<const void*, int> clips_;
  MediaRequests requests_;
};

}  // namespace kn::ui
