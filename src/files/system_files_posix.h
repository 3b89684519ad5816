// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

// The few calls the POSIX side (system_files_posix.cpp) leaves to each system it runs on:
// Linux (system_files_linux.cpp) and the browser (system_files_web.cpp).
namespace kn::stats::os {

// from takes to's name in one step that never replaces; nullopt where the system cannot promise
// that, and the caller takes the name another way.
std::optional<std::error_code> RenameWithoutReplacing(const std::filesystem::path& from,
                                                      const std::filesystem::path& to);
// Holds the open folder for this game until it is closed; operation_would_block while another
// holds it.
std::error_code HoldFolder(int folder);
// A file has just taken its place whole (ReplaceWith): the page hands one written for the player
// to him; elsewhere it is where it should be already.
void Replaced(const std::filesystem::path& file);
// The error number's symbolic name ("EXDEV"), or nullptr where the C library cannot tell it.
const char* ErrnoName(int number);

}  // namespace kn::stats::os
