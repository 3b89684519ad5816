// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/mci_media.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "ui/utf8_path.h"

namespace kn::ui::win32 {
namespace {

// The file's full path, as MCI is given it: MCI opens files on its own thread, whose working
// folder is the same but better not relied on.
std::string FullPath(const std::string& name) {
  std::error_code error;
  if (name.empty()) return name;
  const std::filesystem::path full = std::filesystem::absolute(PathFromUtf8(name), error);
  return error ? name : Utf8FromPath(full);
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(PathFromUtf8(path), error);
}

}  // namespace

MciMedia::MciMedia()
    : tracks_({.is_file = IsFile,
               .send =
                   [this](int track) {
                     thread_.Post([this, track, frame = FrameOf(track)] {
                       if (std::optional<MediaRequest> request = tracks_.Take(track))
                         players_.Carry(track, frame, *request);
                     });
                   },
               .show_face = [](const void*) {},
               .clear_face =
                   [this](const void* area) {
                     const auto it = frames_.find(static_cast<const Animate*>(area));
                     if (it != frames_.end()) it->second->Hide();
                   },
               .tell = [](const std::string&) {}}) {
  thread_.Finish([this] { players_.CloseAll(); });
}

MciMedia::~MciMedia() = default;

// Asks nothing of the frames for a clip that is not showing: they may be going.
HWND MciMedia::FrameOf(int track) const {
  const void* area = tracks_.ShowingArea(track);
  if (area == nullptr) return nullptr;
  const auto it = frames_.find(static_cast<const Animate*>(area));
  return it == frames_.end() ? nullptr : it->second->Handle();
}

void MciMedia::Open(const MediaPlayer& player) {
  tracks_.Open(&player, FullPath(player.FileName()));
}

void MciMedia::Play(const MediaPlayer& player) {
  tracks_.Play(&player);
}

void MciMedia::Stop(const MediaPlayer& player) {
  tracks_.Stop(&player);
}

void MciMedia::ShowClip(const Animate& clip, HWND parent, const Rect& where) {
  const std::string path = FullPath(clip.FileName());
  if (!IsFile(path)) {
    StopClip(clip);
    return;
  }
  // The clip's frame lies over the parent's drawing, which must leave it out.
  const LONG_PTR style = GetWindowLongPtrW(parent, GWL_STYLE);
  if (!(style & WS_CLIPCHILDREN)) SetWindowLongPtrW(parent, GWL_STYLE, style | WS_CLIPCHILDREN);
  std::unique_ptr<ClipFrame>& frame = frames_[&clip];
  if (frame == nullptr || frame->Handle() == nullptr || GetParent(frame->Handle()) != parent)
    frame = std::make_unique<ClipFrame>(parent, [this, key = &clip] { tracks_.ClipGone(key); });
  if (frame->Handle() == nullptr) return;
  frame->Want(where);
  tracks_.ShowClip(&clip, path);
}

void MciMedia::StopClip(const Animate& clip) {
  tracks_.StopClip(&clip);
}

std::future<MediaState> MciMedia::Ask(int track) {
  auto answer = std::make_shared<std::promise<MediaState>>();
  thread_.Post([this, answer, track] { answer->set_value(players_.StateOf(track)); });
  return answer->get_future();
}

std::future<MediaState> MciMedia::StateOf(const MediaPlayer& player) {
  return Ask(tracks_.SoundTrack(&player));
}

std::future<MediaState> MciMedia::StateOf(const Animate& clip) {
  return Ask(tracks_.ClipTrack(&clip));
}

}  // namespace kn::ui::win32
