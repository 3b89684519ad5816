// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kn::media {

// Whether any media file is there, in the game folder or installed with the game: only
// then is the media system worth loading.
bool AnyMediaFile();

}  // namespace kn::media
