// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/dpi_scale.h"

#include <gtest/gtest.h>

namespace kn::ui::win32 {
namespace {

// The scales of Windows' display settings, 100 % to 300 %.
constexpr int kDpis[] = {96, 120, 144, 168, 192, 240, 288};

// Rectangles side by side in the model lie side by side on the device: no gap and no overlap
// between the board's cells, whatever the scale.
TEST(DpiScaleTest, RectanglesThatTouchInTheModelTouchOnTheDevice) {
  for (int dpi : kDpis) {
    const DpiScale scale(dpi);
    for (int left = 0; left < 200; left += 7) {
      const RECT first = scale.ToDevice(Rect{left, left, 91, 91});
      const RECT next = scale.ToDevice(Rect{left + 91, left + 91, 91, 91});
      EXPECT_EQ(first.right, next.left) << left << " at " << dpi;
      EXPECT_EQ(first.bottom, next.top) << left << " at " << dpi;
    }
  }
}

}  // namespace
}  // namespace kn::ui::win32
