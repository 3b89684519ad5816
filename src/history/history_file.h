// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/game_row.h"

namespace kn::history {

inline constexpr const char* kHistoryPath = "Save/History.csv";

struct History {
  std::vector<GameRow> rows;  // in the file's order
  std::int64_t skipped = 0;   // lines that hold no valid row (a file may hold billions)
};

// Adds rows at the end of the file, the header first into a new or empty file, after a line
// break where the last line lacks one. The rows are whole or absent: a write that fails part
// way (a full disk) is cut back to where it began, and the bytes before it are never
// rewritten. A file write-protected by its mode is left alone, for root as well. Throws
// ui::Error with the cause.
//
// from: the file's size before these rows, as a journal noted it. Where the file goes on past
// it with the start of exactly what these rows add there (an append a kill cut short), only
// the rest is added; otherwise the rows go at the end.
void AppendRows(const std::string& path, std::span<const GameRow> rows,
                std::optional<std::uint64_t> from = std::nullopt);
inline void AppendRow(const std::string& path, const GameRow& row) {
  AppendRows(path, {&row, 1});
}
// The size of the history file, 0 when there is none or it cannot be told.
std::uint64_t HistorySize(const std::string& path);

// The rows of a history file of any size, which is never held whole, as HistoryReader reads
// them. A missing file is an empty history. Throws stats::FileOpenError when the file cannot
// be read.
History ReadHistory(const std::string& path);

}  // namespace kn::history
