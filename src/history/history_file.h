// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "history/game_row.h"

namespace kn::history {

inline constexpr const char* kHistoryPath = "Save/History.csv";

struct History {
  std::vector<GameRow> rows;  // in the file's order
  int skipped = 0;            // lines that hold no valid row
};

// Adds one row at the end of the file, the header first into a new or empty file, after a
// line break where the last line lacks one. The row is whole or absent: a write that fails
// part way (a full disk) is cut back to where it began, and the bytes before it are never
// rewritten. A file write-protected by its mode is left alone, for root as well. Throws
// ui::Error with the cause.
void AppendRow(const std::string& path, const GameRow& row);

// The rows of a history file of any size, which is never held whole. Lines end at CR, LF or
// CR LF. The header line and empty lines are no games; every other line that does not parse
// is counted as skipped. A missing file is an empty history. Throws stats::FileOpenError when
// the file cannot be read.
History ReadHistory(const std::string& path);

}  // namespace kn::history
