// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table's columns share out its width: what each needs and an even share of the rest, or, in
// a table too narrow, a part of what each needs; always the whole width, not a pixel more.
#include "ui/column_widths.h"

#include <gtest/gtest.h>

#include <vector>

namespace kn::ui {
namespace {

TEST(ColumnWidths, TheColumnsShareOutTheWholeWidthWhateverItIs) {
  const struct {
    std::vector<int> needed;
    int width;
    std::vector<int> widths;
  } kCases[] = {
      {{50, 30, 20}, 100, {50, 30, 20}},  // just as wide as needed
      {{50, 30, 20}, 110, {53, 33, 24}},  // 10 left: 3, 3 and the odd pixel's 4
      {{50, 30, 20}, 50, {25, 15, 10}},   // half the room: half of each
      {{40, 40, 40}, 100, {33, 33, 34}},  // the rounding goes to the last
      {{40, 40}, 0, {0, 0}},
      {{40, 40}, -5, {0, 0}},  // a list not laid out yet
      {{}, 100, {}},
  };
  for (const auto& [needed, width, widths] : kCases)
    EXPECT_EQ(ShareOutColumns(needed, width), widths) << width;
}

}  // namespace
}  // namespace kn::ui
