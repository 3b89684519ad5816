// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace kn::ui {

// A letter typed while a menu is open. The captions carry no marked letters, so the letter
// chooses the item whose caption starts with it; when several do, each press selects the
// next of them after the one selected, and round again.
struct MenuLetterPick {
  enum class Then { kNothing, kChoose, kSelect };
  Then then = Then::kNothing;
  int position = -1;
};

// firsts: each item's first letter, in the case the skin folds both to; 0 for an item that
// cannot be picked (a separator, an unavailable one). highlighted: the item selected now, or -1.
MenuLetterPick PickByLetter(std::span<const char32_t> firsts, char32_t letter, int highlighted);

}  // namespace kn::ui
