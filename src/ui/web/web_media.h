// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ui/media.h"

namespace kn::ui::web {

// Where the site serves a media file the game names: the data folder's files beside the page,
// the music and the clips in the formats browsers play (WebM).
std::string MediaUrl(const std::string& file_name);

// The game's sounds as the page's audio elements, one a player.
class WebMedia : public MediaBackend {
 public:
  void Open(const MediaPlayer& player) override;
  void Play(const MediaPlayer& player) override;
  void Stop(const MediaPlayer& player) override;
};

// A clip control as the page's video over its window: shown and looped while active.
void SyncClip(int window, const Animate& clip);

}  // namespace kn::ui::web
