// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/mci_players.h"

#include "ui/utf8_path.h"
#include "ui/win32/clip_frame.h"

namespace kn::ui::win32 {

void MciPlayers::Carry(int track, HWND frame, const MediaRequest& request) {
  Player& player = players_[track];
  if (frame != nullptr) player.frame = frame;
  if (request.reopen) Reopen(player, request.clip, request.path);
  if (request.clip && request.path.empty() && request.reopen) {
    players_.erase(track);  // its frame is gone
    return;
  }
  switch (request.then) {
    case MediaRequest::Then::kPlay:
      if (request.clip)
        PlayClip(player);
      else if (player.device != nullptr)
        player.device->Play(false);
      break;
    case MediaRequest::Then::kStop:
      if (player.device != nullptr) player.device->Stop();
      break;
    case MediaRequest::Then::kNothing:
      break;
  }
}

void MciPlayers::Reopen(Player& player, bool clip, const std::string& path) {
  player.device.reset();
  if (path.empty()) return;
  const std::wstring file = PathFromUtf8(path).make_preferred().wstring();
  player.device = clip ? MciDevice::OpenClip(file, player.frame) : MciDevice::OpenSound(file);
  if (clip && player.device == nullptr) ClipFrame::TellPlaying(player.frame, false);
}

void MciPlayers::PlayClip(Player& player) {
  if (player.device == nullptr) return;
  RECT area;
  GetClientRect(player.frame, &area);
  player.device->Place(CentredIn({area.right, area.bottom}, player.device->FrameSize()));
  if (!player.device->Playing()) player.device->Play(true);
  ClipFrame::TellPlaying(player.frame, true);
}

MediaState MciPlayers::StateOf(int track) const {
  const auto it = players_.find(track);
  if (it == players_.end()) return {};
  const Player& player = it->second;
  if (player.device == nullptr) return {0, 0, player.frame, {}};
  const Rect picture = player.frame == nullptr ? Rect{} : player.device->Picture();
  return {player.device->Mode(), player.device->Position(), player.frame, picture};
}

void MciPlayers::CloseAll() {
  players_.clear();
}

}  // namespace kn::ui::win32
