// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ai/board.h"
#include "ui/random.h"

namespace kn::ai {

// A level's move choice. Precondition: the board has an empty cell and no complete line.
// Returns an empty cell (1..9). Every draw it makes is stored in ui::Rnd as it is made.
using MoveChoice = int (*)(const Board& board, ui::RandomSource& random);

int ChooseLevel1(const Board& board, ui::RandomSource& random);
int ChooseLevel2(const Board& board, ui::RandomSource& random);
int ChooseLevel3(const Board& board, ui::RandomSource& random);
int ChooseLevel4(const Board& board, ui::RandomSource& random);

}  // namespace kn::ai
