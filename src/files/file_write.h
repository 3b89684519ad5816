// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace kn::stats {

// Replaces the content of a file in one step, so that a crash or a full disk never leaves
// half a file: the bytes go to a new temporary file beside it, which then takes its place.
// A symbolic link is followed and its target replaced; an existing file keeps its
// permissions and, where the process may, its owner and group; one that is write-protected
// (by its mode, for root as well) is refused. On any failure nothing has changed and no
// temporary file is left: throws ui::Error naming the file and the cause.
void ReplaceFile(const std::string& path, std::string_view bytes);

// Makes a new file whole, with the given mode less the umask, only while nothing stands at
// path: false when something does (nothing is written then). Throws ui::Error as
// ReplaceFile does.
bool CreateFileIfAbsent(const std::string& path, std::string_view bytes, mode_t mode);

// Removes the temporary files that a save cut short by a crash or a kill left in the folder.
// Only for a folder no running save writes to.
void RemoveLeftoverTempFiles(const std::string& folder);

}  // namespace kn::stats
