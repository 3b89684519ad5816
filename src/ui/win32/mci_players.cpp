// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/mci_players.h"

namespace kn::ui::win32 {
namespace {

MediaState StateOf(const MciDevice* device, HWND frame = nullptr) {
  if (device == nullptr) return {0, 0, frame};
  return {device->Mode(), device->Position(), frame};
}

}  // namespace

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

void MciPlayers::ShowClip(const void* clip, HWND parent, const std::wstring& path,
                          const Rect& where) {
  std::unique_ptr<ClipFrame>& frame = clips_[clip];
  if (frame == nullptr || GetParent(frame->Handle()) != parent)
    frame = std::make_unique<ClipFrame>(parent);
  frame->Show(path, where);
}

void MciPlayers::HideClip(const void* clip) {
  const auto it = clips_.find(clip);
  if (it != clips_.end()) it->second->Hide();
}

MediaState MciPlayers::SoundState(const void* player) const {
  return StateOf(SoundOf(player));
}

MediaState MciPlayers::ClipState(const void* clip) const {
  const auto it = clips_.find(clip);
  if (it == clips_.end()) return {};
  return StateOf(it->second->Clip(), it->second->Handle());
}

void MciPlayers::CloseAll() {
  sounds_.clear();
  clips_.clear();
}

}  // namespace kn::ui::win32
