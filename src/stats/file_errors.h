// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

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

// Why a file operation failed, in words for the player ("на диске нет места").
std::string CauseOf(int error_number);

// A name in the quotes of the game's messages.
std::string Quoted(std::string_view text);

}  // namespace kn::stats
