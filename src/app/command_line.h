// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <ostream>
#include <span>

namespace kn::app {

// The options the program answers without a window: "--help" and "--version" print to out
// and give 0; anything else prints an error and a hint to err and gives 2. Without arguments
// nothing is printed and the game starts: nullopt.
std::optional<int> AnswerCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err);

}  // namespace kn::app
