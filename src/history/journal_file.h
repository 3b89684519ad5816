// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/game_row.h"

namespace kn::history {

inline constexpr const char* kJournalPath = "Save/Pending.journal";

// What the history file and the statistics file have yet to take, written before either is
// touched: a kill at any moment leaves the two agreeing once this is carried out.
struct Journal {
  std::uint64_t history_size = 0;         // the history's size before these rows
  std::vector<GameRow> rows;              // not yet in the history, in order
  std::optional<std::string> statistics;  // the statistics file's bytes still to be written
  bool Empty() const { return rows.empty() && !statistics; }
  friend bool operator==(const Journal&, const Journal&) = default;
};

std::string FormatJournal(const Journal& journal);
// Nothing when the bytes are no whole journal of ours: one cut short is as if never written.
std::optional<Journal> ParseJournal(std::string_view bytes);

}  // namespace kn::history
