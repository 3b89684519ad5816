// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu_letter.h"

#include <algorithm>
#include <vector>

namespace kn::ui {

MenuLetterPick PickByLetter(std::span<const char32_t> firsts, char32_t letter, int highlighted) {
  std::vector<int> matches;
  for (int position = 0; position < static_cast<int>(firsts.size()); ++position)
    if (letter != 0 && firsts[position] == letter) matches.push_back(position);
  if (matches.empty()) return {};
  if (matches.size() == 1) return {MenuLetterPick::Then::kChoose, matches.front()};
  const auto next = std::upper_bound(matches.begin(), matches.end(), highlighted);
  return {MenuLetterPick::Then::kSelect, next == matches.end() ? matches.front() : *next};
}

}  // namespace kn::ui
