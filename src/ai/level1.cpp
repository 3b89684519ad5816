// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/move_choice.h"
#include "ai/stages.h"

namespace kn::ai {

// Level 1 plays blind: no win, no block, no favourite cell.
int ChooseLevel1(const Board& board, ui::RandomSource& random) {
  return DrawEmptyCell(board, random);
}

}  // namespace kn::ai
