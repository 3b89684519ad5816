// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "files/system_files.h"
#include "ui/error.h"

namespace kn::stats {

// A file that cannot be opened for reading, or is no file a statistics file can be read
// from (a folder, a device, a pipe, or far too large).
class FileOpenError : public ui::Error {
 public:
  using ui::Error::Error;
};

// A file that opens but does not hold the statistics layout; nothing of it is taken.
class LayoutError : public ui::Error {
 public:
  using ui::Error::Error;
};

// Why a file operation failed, in words for the player ("на диске нет места"): by the C
// library's error number, or by any error the file layer or std::filesystem reports.
std::string CauseOf(int error_number);
std::string CauseOf(const std::error_code& error);
// The cause of an error no table names, by its name or number.
std::string UnexpectedError(std::string_view name);

// Why a file of this kind cannot be a statistics file: "это сокет, а не файл".
std::string KindOf(os::FileKind kind);

// A name in the quotes of the game's messages.
std::string Quoted(std::string_view text);

// A path of the game in the quotes of the game's messages. The player's own game folder lies
// out of sight (~/.local/share/...), so there paths are shown whole, for him to find the file;
// in a portable game folder they stay short, relative to it. Either way they are written with
// the system's own separator: "Save\AutoSave.ini" to a Windows player.
std::string QuotedPath(const std::string& path);
void ShowAbsolutePaths(bool shown);

}  // namespace kn::stats
