// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kn::ui {

// The game keeps paths as UTF-8 text ("Data base/Sound/Фон"). A std::filesystem::path made
// from plain char reads it in the system's narrow code page on Windows, where Cyrillic
// names would come out garbled; these two read and give UTF-8 on every system.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

// A folder as the player reads it, in UTF-8: its whole path, unless that is longer than the
// system lets any program open a folder by (a folder reached step by step, far down), where
// the whole of it would help no one: then "…" and the folder's own name.
std::string ShownFolder(const std::filesystem::path& folder);

}  // namespace kn::ui
