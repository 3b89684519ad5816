// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kn::stats {

// Replaces the content of a file in one step, so that a crash or a full disk never leaves
// half a file: the bytes go to a new temporary file beside it, which then takes its place.
// A symbolic link is followed and its target replaced; an existing file keeps its
// permissions, and one the user may not write is refused. On any failure nothing has
// changed and no temporary file is left: throws ui::Error naming the file and the cause.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace kn::stats
