// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/move_choice.h"
#include "ai/stages.h"

namespace kn::ai {

// Level 2 only defends: it never looks for a line of its own to complete.
int ChooseLevel2(const Board& board, ui::RandomSource& random) {
  if (const int block = CompleteLine(board, kNought)) return block;
  return DrawEmptyCell(board, random);
}

}  // namespace kn::ai
