// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/column_widths.h"

#include <algorithm>
#include <numeric>

namespace kn::ui {

// Column i ends where its share of the whole ends, so that no rounding is lost between them.
std::vector<int> ShareOutColumns(const std::vector<int>& needed, int width) {
  width = std::max(width, 0);
  const int columns = static_cast<int>(needed.size());
  const int total = std::accumulate(needed.begin(), needed.end(), 0);
  std::vector<int> widths;
  int done = 0, left = 0;
  for (int i = 0; i < columns; ++i) {
    done += needed[static_cast<std::size_t>(i)];
    const int right =
        total <= width ? done + (width - total) * (i + 1) / columns : done * width / total;
    widths.push_back(right - left);
    left = right;
  }
  return widths;
}

}  // namespace kn::ui
