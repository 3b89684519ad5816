// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/clock.h"

namespace kn::stats {

// What a reset or a load is about to replace, kept so that one slip never costs the
// statistics: a statistics file in "Save" named after the command and the moment,
// "Save/До обнуления 2026-12-16 14-03-05.ini", which "Загрузить..." takes back. Only the
// newest kMaxKeptReplaced of them stay.
inline constexpr std::string_view kBeforeReset = "До обнуления";
inline constexpr std::string_view kBeforeLoad = "До загрузки";
inline constexpr std::size_t kMaxKeptReplaced = 10;

// Writes the lines under a new name for the command (kBeforeReset or kBeforeLoad) and
// removes the oldest such files past the limit. Answers the file's path, or empty text when
// the lines hold no statistics worth keeping (every row at its reset value). Throws ui::Error
// when the file cannot be written; nothing is written then.
std::string KeepReplacedStatistics(const std::vector<std::string>& lines, std::string_view command,
                                   const ui::Clock& clock);

}  // namespace kn::stats
