// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>

#include "ai/move_choice.h"
#include "fraction.h"

namespace kn::ai::testing {

// Chance of each chosen cell; cells never chosen are absent.
using Distribution = std::map<int, Fraction>;

// The exact distribution of a move choice's result over every sequence of draws.
//
// The choice is replayed on draw prefixes, so every branch of every draw is followed.
// Redraw loops make that tree infinite; they are folded by noticing repeats: two points
// at which the choice asks for a draw are taken to be the same state when their draw
// trees agree to `lookahead` draws. The states then form a finite chain whose absorption
// chances are solved exactly. This assumes the choice is memoryless (what happens after a
// draw depends on where the choice stands, not on how many draws it took to get there),
// which is what a redraw loop or a jump back up a table is.
Distribution ExactDistribution(MoveChoice choice, const Board& board, int lookahead = 3);

}  // namespace kn::ai::testing
