// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kn::stats {

// Moves whatever stands at path (a file, a link, a folder) to the first free name of
// path.bak, path.bak.1, path.bak.2, ...; never replaces anything there. Answers the new
// name, or nothing when it cannot be moved, and then why in *cause and, when the system
// refused, its error in *error (no_such_file_or_directory: nothing stood there).
std::optional<std::string> MoveAside(const std::string& path, std::string* cause,
                                     std::error_code* error = nullptr);

// Keeps a copy of a file's bytes under the first free name of the same row, leaving the file
// where it is. Answers the copy's name, or nothing and then why in *cause.
std::optional<std::string> CopyAside(const std::string& path, std::string_view bytes,
                                     std::string* cause);

}  // namespace kn::stats
