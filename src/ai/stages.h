// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The stages the levels are assembled from. Each returns 0 when it finds nothing, so a
// level is simply its stages tried in turn.

#include "ai/board.h"
#include "ui/random.h"

namespace kn::ai {

// A draw in 1..n from the shared generator, left in ui::Rnd at once: the game keeps the
// last draw in one program-wide scratch value.
int Draw(ui::RandomSource& random, int n);

// Win stage with kCross, block stage with kNought: the cell that completes the first
// line, in line order, holding two of `mark` and one empty cell. Draws nothing.
int CompleteLine(const Board& board, char mark);

// Random stage: cells drawn in 1..9 until one is empty. Needs an empty cell.
int DrawEmptyCell(const Board& board, ui::RandomSource& random);

}  // namespace kn::ai
