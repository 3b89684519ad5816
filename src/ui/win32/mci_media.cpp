// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/mci_media.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "ui/utf8_path.h"

namespace kn::ui::win32 {
namespace {

// The file's full path in UTF-16, as MCI takes it; empty when there is no such file. MCI
// opens files on its own thread, whose working folder is the same but better not relied on.
std::wstring ExistingFile(const std::string& name) {
  std::error_code error;
  const std::filesystem::path path = PathFromUtf8(name);
  if (name.empty() || !std::filesystem::is_regular_file(path, error)) return {};
  return std::filesystem::absolute(path, error).make_preferred().wstring();
}

}  // namespace

MciMedia::MciMedia() {
  thread_.Finish([this] { players_.CloseAll(); });
}

MciMedia::~MciMedia() = default;

void MciMedia::Open(const MediaPlayer& player) {
  // Opening closes what the player had, even when the new file turns out to be missing.
  std::wstring path = ExistingFile(player.FileName());
  if (path.empty() && !asked_.contains(&player)) return;  // nothing was ever open
  asked_.insert(&player);
  thread_.Post([this, key = &player, path = std::move(path)] { players_.Open(key, path); });
}

void MciMedia::Play(const MediaPlayer& player) {
  if (asked_.contains(&player)) thread_.Post([this, key = &player] { players_.Play(key); });
}

void MciMedia::Stop(const MediaPlayer& player) {
  if (asked_.contains(&player)) thread_.Post([this, key = &player] { players_.Stop(key); });
}

void MciMedia::ShowClip(const Animate& clip, HWND parent, const Rect& where) {
  std::wstring path = ExistingFile(clip.FileName());
  if (path.empty()) {
    StopClip(clip);
    return;
  }
  // The clip's frame lies over the parent's drawing, which must leave it out.
  const LONG_PTR style = GetWindowLongPtrW(parent, GWL_STYLE);
  if (!(style & WS_CLIPCHILDREN)) SetWindowLongPtrW(parent, GWL_STYLE, style | WS_CLIPCHILDREN);
  std::unique_ptr<ClipFrame>& frame = frames_[&clip];
  if (frame == nullptr || frame->Handle() == nullptr || GetParent(frame->Handle()) != parent) {
    frame = std::make_unique<ClipFrame>(parent, [this, key = &clip] {
      thread_.Post([this, key] { players_.CloseClip(key); });
    });
  }
  if (frame->Handle() == nullptr) return;
  frame->Want(where);
  asked_.insert(&clip);
  thread_.Post([this, key = &clip, window = frame->Handle(), path = std::move(path),
                area = SIZE{where.width, where.height}] {
    players_.ShowClip(key, window, path, area);
  });
}

void MciMedia::StopClip(const Animate& clip) {
  if (const auto it = frames_.find(&clip); it != frames_.end()) it->second->Hide();
  if (asked_.contains(&clip)) thread_.Post([this, key = &clip] { players_.HideClip(key); });
}

std::future<MediaState> MciMedia::Ask(std::function<MediaState()> question) {
  auto answer = std::make_shared<std::promise<MediaState>>();
  thread_.Post([answer, question = std::move(question)] { answer->set_value(question()); });
  return answer->get_future();
}

std::future<MediaState> MciMedia::StateOf(const MediaPlayer& player) {
  return Ask([this, key = &player] { return players_.SoundState(key); });
}

std::future<MediaState> MciMedia::StateOf(const Animate& clip) {
  return Ask([this, key = &clip] { return players_.ClipState(key); });
}

}  // namespace kn::ui::win32
