// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/media_tracks.h"

namespace kn::ui {

MediaTracks::Track& MediaTracks::NewTrack(const void* area) {
  const int id = ++next_id_;
  Track& track = tracks_[id];
  track.id = id;
  track.area = area;
  return track;
}

MediaTracks::Track& MediaTracks::TrackOf(std::map<const void*, int>& keys, const void* key,
                                         const void* area) {
  auto it = keys.find(key);
  if (it != keys.end()) return tracks_.at(it->second);
  Track& track = NewTrack(area);
  keys.emplace(key, track.id);
  return track;
}

const MediaTracks::Track* MediaTracks::Find(const std::map<const void*, int>& keys,
                                            const void* key) const {
  auto it = keys.find(key);
  return it == keys.end() ? nullptr : &tracks_.at(it->second);
}

// Only while the area is still there: a gone one's address may serve another by now.
void MediaTracks::ClearFace(const Track& track) {
  if (const Track* current = Find(clips_, track.area); current == &track)
    hooks_.clear_face(track.area);
}

template <typename Merge>
void MediaTracks::Ask(Track& track, MediaStatus now, Merge merge) {
  track.status = now;
  track.asked = true;
  const std::uint64_t serial = ++track.serial;
  const bool tell = requests_.Add(track.id, [&](MediaRequest& request) {
    request.serial = serial;
    request.clip = track.area != nullptr;
    merge(request);
  });
  if (tell) hooks_.send(track.id);
}

void MediaTracks::Open(const void* player, const std::string& path) {
  // Opening closes what the player had, even when the new file turns out to be missing.
  Track& track = TrackOf(sounds_, player, nullptr);
  track.open = !unusable_ && hooks_.is_file(path);
  if (!track.open && !track.asked) return;  // nothing was ever open: nothing to close
  Ask(track, track.open ? MediaStatus::kLoading : MediaStatus::kIdle, [&](MediaRequest& request) {
    request.reopen = true;
    request.path = track.open ? path : std::string();
    request.then = MediaRequest::Then::kNothing;
  });
}

void MediaTracks::Play(const void* player) {
  Track& track = TrackOf(sounds_, player, nullptr);
  if (!track.open) return;
  Ask(track, MediaStatus::kLoading,
      [](MediaRequest& request) { request.then = MediaRequest::Then::kPlay; });
}

void MediaTracks::Stop(const void* player) {
  Track& track = TrackOf(sounds_, player, nullptr);
  if (!track.asked) return;
  Ask(track, MediaStatus::kIdle,
      [](MediaRequest& request) { request.then = MediaRequest::Then::kStop; });
}

void MediaTracks::ShowClip(const void* area, const std::string& path) {
  if (unusable_ || !hooks_.is_file(path)) {
    StopClip(area);
    return;
  }
  Track& track = TrackOf(clips_, area, area);
  if (track.showing && path == track.path) return;
  track.showing = true;
  track.path = path;
  track.loops = 0;
  hooks_.show_face(area);
  Ask(track, MediaStatus::kLoading, [&](MediaRequest& request) {
    request.reopen = true;
    request.path = path;
    request.then = MediaRequest::Then::kPlay;
  });
}

void MediaTracks::StopClip(const void* area) {
  auto it = clips_.find(area);
  if (it == clips_.end()) return;
  Track& track = tracks_.at(it->second);
  track.showing = false;
  hooks_.clear_face(area);
  if (track.asked)
    Ask(track, MediaStatus::kIdle,
        [](MediaRequest& request) { request.then = MediaRequest::Then::kStop; });
}

void MediaTracks::ClipGone(const void* area) {
  const auto found = clips_.find(area);
  if (found == clips_.end()) return;
  Track& gone = tracks_.at(found->second);
  gone.showing = false;
  if (gone.asked)
    Ask(gone, MediaStatus::kIdle, [](MediaRequest& request) {
      request.reopen = true;
      request.path.clear();
    });
  clips_.erase(found);
}

void MediaTracks::Heard(int id, std::uint64_t serial, MediaStatus status) {
  auto it = tracks_.find(id);
  // News of a request that a newer one has overtaken is no news.
  if (it == tracks_.end() || it->second.serial != serial) return;
  Track& track = it->second;
  track.status = status;
  if (status == MediaStatus::kFailed) ClearFace(track);
}

void MediaTracks::Looped(int id) {
  auto it = tracks_.find(id);
  if (it != tracks_.end()) ++it->second.loops;
}

void MediaTracks::Loaded(bool loaded, const std::string& why) {
  loaded_ = loaded;
  if (loaded) return;
  unusable_ = true;
  hooks_.tell("krestiki-noliki: no sound or video: " + why);
  for (auto& [id, track] : tracks_) {
    track.status = MediaStatus::kIdle;
    ClearFace(track);
  }
}

void MediaTracks::Report(const std::string& path, const std::string& error) {
  if (reported_.insert(path).second)
    hooks_.tell("krestiki-noliki: cannot play " + path + ": " + error);
}

const void* MediaTracks::ShowingArea(int id) const {
  auto it = tracks_.find(id);
  return it != tracks_.end() && it->second.showing ? it->second.area : nullptr;
}

int MediaTracks::SoundTrack(const void* player) const {
  const Track* track = Find(sounds_, player);
  return track == nullptr ? 0 : track->id;
}

int MediaTracks::ClipTrack(const void* area) const {
  const Track* track = Find(clips_, area);
  return track == nullptr ? 0 : track->id;
}

MediaStatus MediaTracks::StatusOf(const void* player) const {
  const Track* track = Find(sounds_, player);
  return track == nullptr ? MediaStatus::kIdle : track->status;
}

MediaStatus MediaTracks::ClipStatusOf(const void* area) const {
  const Track* track = Find(clips_, area);
  return track == nullptr ? MediaStatus::kIdle : track->status;
}

int MediaTracks::ClipLoopsOf(const void* area) const {
  const Track* track = Find(clips_, area);
  return track == nullptr ? 0 : track->loops;
}

}  // namespace kn::ui
