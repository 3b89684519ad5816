// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kn::ui {

// What a media player is doing, as its media system last told.
enum class MediaStatus { kIdle, kLoading, kPlaying, kEnded, kFailed };

}  // namespace kn::ui
