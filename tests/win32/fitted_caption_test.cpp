// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "ui/caption_fit.h"
#include "ui/win32/control_painter.h"
#include "win32/canvas.h"

namespace kn::ui::win32 {
namespace {

// The board's big slanted letters: a caption too wide for its cell is drawn smaller, wholly
// clear of the focus frame, and not smaller than it has to be; one that fits keeps its size.
// So at every scale, where the letters are measured as they are drawn.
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
  for (const int dpi : {96, 144, 192})
    for (const Case& c : cases) {
      const DpiScale scale(dpi);
      Form form{"Form1", c.width + 20, c.height + 20};
      SpeedButton cell{"btnX1Y1", {10, 10, c.width, c.height}};
      form.Add(cell);
      cell.SetCaption(c.caption);
      cell.SetFont({"MS Sans Serif", c.pixel_size, true, true, false});
      cell.SetFontColor(clRed);
      ControlPainter painter;
      painter.SetScale(scale);
      Canvas canvas(form, scale);
      painter.PaintChildren(canvas.Dc(), form, {0, 0}, {});
      Rect model_area = CaptionArea(c.width, c.height);
      model_area.left += 10;
      model_area.top += 10;
      const RECT area = scale.ToDevice(model_area);
      const Rect ink = canvas.Around(canvas.All(), RGB(255, 0, 0));
      const std::string what = std::string(c.caption) + " in " + std::to_string(c.width) + " at " +
                               std::to_string(dpi) + " dpi";
      EXPECT_GE(ink.left, area.left) << what;
      EXPECT_GE(ink.top, area.top) << what;
      EXPECT_LE(ink.left + ink.width, area.right) << what;
      EXPECT_LE(ink.top + ink.height, area.bottom) << what;
      if (c.shrinks)
        EXPECT_GE(ink.width * 4, (area.right - area.left) * 3) << what;
      else
        EXPECT_GE(ink.height * 2, scale.ToDevice(c.pixel_size)) << what;
    }
}

}  // namespace
}  // namespace kn::ui::win32
