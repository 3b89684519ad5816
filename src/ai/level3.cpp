// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/move_choice.h"
#include "ai/stages.h"

namespace kn::ai {

// Level 3 wins when it can, blocks otherwise, and plays blind when neither applies.
int ChooseLevel3(const Board& board, ui::RandomSource& random) {
  if (const int win = CompleteLine(board, kCross)) return win;
  if (const int block = CompleteLine(board, kNought)) return block;
  return DrawEmptyCell(board, random);
}

}  // namespace kn::ai
