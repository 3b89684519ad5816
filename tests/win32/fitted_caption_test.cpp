// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ui/caption_fit.h"
#include "ui/win32/caption_fitter.h"
#include "ui/win32/control_painter.h"
#include "win32/canvas.h"

namespace kn::ui::win32 {
namespace {

// The board's big slanted letters: a caption too wide for its cell is drawn smaller, wholly
// clear of the focus frame, and not smaller than it has to be; one that fits keeps its size.
TEST(FittedCaptionTest, ACellsCaptionLiesWholeInsideItsCell) {
  struct Case {
    const char* caption;
    int pixel_size;
    int width, height;
    bool shrinks;
  };
  const Case cases[] = {
      {"Ничья", 32, 90, 80, true},  // the board's cell
      {"Ничья", 32, 60, 50, true},
      {"Ничья", 12, 90, 80, false},
      {"X", 32, 90, 80, false},
  };
  for (const Case& c : cases) {
    Form form{"Form1", c.width + 20, c.height + 20};
    SpeedButton cell{"btnX1Y1", {10, 10, c.width, c.height}};
    form.Add(cell);
    cell.SetCaption(c.caption);
    cell.SetFont({"MS Sans Serif", c.pixel_size, true, true, false});
    cell.SetFontColor(clRed);
    ControlPainter painter;
    Canvas canvas(form);
    painter.PaintChildren(canvas.Dc(), form, {0, 0}, {});
    Rect area = CaptionArea(c.width, c.height);
    area.left += 10;
    area.top += 10;
    const Rect all{0, 0, form.Bounds().width, form.Bounds().height};
    const Rect ink = canvas.Around(all, RGB(255, 0, 0));
    EXPECT_GE(ink.left, area.left) << c.caption << " in " << c.width;
    EXPECT_GE(ink.top, area.top) << c.caption << " in " << c.width;
    EXPECT_LE(ink.left + ink.width, area.left + area.width) << c.caption << " in " << c.width;
    EXPECT_LE(ink.top + ink.height, area.top + area.height) << c.caption << " in " << c.width;
    if (c.shrinks)
      EXPECT_GE(ink.width * 4, area.width * 3) << c.caption << " in " << c.width;
    else
      EXPECT_GE(ink.height * 2, c.pixel_size) << c.caption << " in " << c.width;
  }
}

}  // namespace
}  // namespace kn::ui::win32
