// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/mci_players.h"

#include "ui/win32/clip_frame.h"

namespace kn::ui::win32 {

MciDevice* MciPlayers::SoundOf(const void* player) const {
  const auto it = sounds_.find(player);
  return it == sounds_.end() ? nullptr : it->second.get();
}

void MciPlayers::Open(const void* player, const std::wstring& path) {
  std::unique_ptr<MciDevice>& sound = sounds_[player];
  sound.reset();
  if (!path.empty()) sound = MciDevice::OpenSound(path);
}

void MciPlayers::Play(const void* player) {
  if (MciDevice* sound = SoundOf(player)) sound->Play(false);
}

void MciPlayers::Stop(const void* player) {
  if (MciDevice* sound = SoundOf(player)) sound->Stop();
}

void MciPlayers::ShowClip(const void* key, HWND frame, const std::wstring& path, SIZE area) {
  Clip& clip = clips_[key];
  if (clip.device == nullptr || clip.frame != frame || clip.path != path) {
    clip.device.reset();
    clip = {frame, path, MciDevice::OpenClip(path, frame)};
  }
  if (clip.device == nullptr) {
    ClipFrame::TellPlaying(frame, false);
    return;
  }
  clip.device->Place(CentredIn(area, clip.device->FrameSize()));
  if (!clip.device->Playing()) clip.device->Play(true);
  ClipFrame::TellPlaying(frame, true);
}

void MciPlayers::HideClip(const void* key) {
  const auto it = clips_.find(key);
  if (it != clips_.end() && it->second.device != nullptr) it->second.device->Stop();
}

void MciPlayers::CloseClip(const void* key) {
  clips_.erase(key);
}

MediaState MciPlayers::SoundState(const void* player) const {
  const MciDevice* sound = SoundOf(player);
  if (sound == nullptr) return {};
  return {sound->Mode(), sound->Position(), nullptr, {}};
}

MediaState MciPlayers::ClipState(const void* key) const {
  const auto it = clips_.find(key);
  if (it == clips_.end()) return {};
  const Clip& clip = it->second;
  if (clip.device == nullptr) return {0, 0, clip.frame, {}};
  return {clip.device->Mode(), clip.device->Position(), clip.frame, clip.device->Picture()};
}

void MciPlayers::CloseAll() {
  sounds_.clear();
  clips_.clear();
}

}  // namespace kn::ui::win32
