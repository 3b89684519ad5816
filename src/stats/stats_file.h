// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/file_errors.h"
#include "files/file_read.h"

namespace kn::stats {

// Longer key rows are no statistics; a row that long is refused. Other lines count only
// against kMaxKeptBytes.
inline constexpr std::size_t kMaxRowBytes = 4096;
// The lines beside the 44 key rows, counted with CR LF: what is left of a file's size limit
// when every key row has its longest. So a file the game accepts is written back within the
// limit, however its lines ended and whatever values the game writes.
inline constexpr std::size_t kMaxKeptBytes = kMaxStatsFileBytes - 44 * (kMaxRowBytes + 2);
// How much of a refused value a message quotes.
inline constexpr std::size_t kQuotedValueBytes = 40;

// Cuts bytes into lines at CR, LF and CR LF; a NUL ends the text, and text after the last
// line break does not make an extra empty line.
std::vector<std::string> SplitLines(std::string_view bytes);

std::string_view NameOf(std::string_view line);
std::string_view ValueOf(std::string_view line);
bool SameKey(std::string_view a, std::string_view b);

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Throws LayoutError naming the file, the line and what is wrong with it.
void CheckLayout(const std::vector<std::string>& lines, const std::string& path);

// The content of a fresh statistics file: our two header lines, then every key with its
// reset value in row order.
std::vector<std::string> FreshLines();

}  // namespace kn::stats
