// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/control_painter.h"

#include <gtest/gtest.h>

#include "win32/canvas.h"

namespace kn::ui::win32 {
namespace {

struct PainterTest : ::testing::Test {
  PainterTest() {
    form.Add(button);
    form.Add(panel);
    form.Add(label);
    form.Add(cover);
  }
  Form form{"Form1", 200, 120};
  SpeedButton button{"Cell", {10, 10, 40, 40}};
  Panel panel{"Panel", {60, 10, 60, 30}};
  Label label{"Label", {130, 10, 60, 30}};
  Bevel cover{"Cover", {0, 60, 200, 60}};  // lies below the others until brought to front
  ControlPainter painter;
};

// The lower right corner tells the look: the face alone, a thin raised frame, a raised
// button's dark outer edge, or a held button's sunken one.
TEST_F(PainterTest, AButtonIsFlatRaisedUnderThePointerOrRaisedAsTheModelSays) {
  struct Case {
    const char* what;
    bool flat;
    bool hovered;
    bool pressed;
    bool covered;
    int corner_color;
  };
  const Case cases[] = {
      {"flat", true, false, false, false, COLOR_BTNFACE},
      {"flat under the pointer", true, true, false, false, COLOR_BTNSHADOW},
      {"flat held down", true, true, true, false, COLOR_BTNHIGHLIGHT},
      {"flat under the pointer but covered", true, true, false, true, COLOR_BTNFACE},
      {"raised", false, false, false, false, COLOR_3DDKSHADOW},
      {"raised held down", false, true, true, false, COLOR_3DHIGHLIGHT},
  };
  for (const Case& c : cases) {
    button.SetFlat(c.flat);
    button.SetBounds(c.covered ? Rect{10, 70, 40, 40} : Rect{10, 10, 40, 40});
    const ControlPainter::Pointer pointer{c.hovered ? &button : nullptr,
                                          c.pressed ? &button : nullptr};
    if (c.covered) form.BringToFront(cover);
    Canvas canvas(form);
    painter.PaintChildren(canvas.Dc(), form, {0, 0}, pointer);
    const Rect& b = button.Bounds();
    EXPECT_EQ(canvas.At(b.left + b.width - 1, b.top + b.height - 1), GetSysColor(c.corner_color))
        << c.what;
    form.SendToBack(cover);
  }
}

TEST_F(PainterTest, CaptionsAreDrawnInTheFontColourAndHiddenControlsNotAtAll) {
  const Font bold_italic{"MS Sans Serif", 24, true, true};
  for (Control* control : std::initializer_list<Control*>{&button, &panel, &label}) {
    for (Color color : {clRed, clBlue}) {
      control->SetCaption("Ж");
      control->SetFont(bold_italic);
      control->SetFontColor(color);
      const COLORREF ink = ToColorRef(color);
      Canvas shown(form);
      painter.PaintChildren(shown.Dc(), form, {0, 0}, {});
      EXPECT_GT(shown.Count(control->Bounds(), ink), 0) << control->Name();
      control->SetVisible(false);
      Canvas hidden(form);
      painter.PaintChildren(hidden.Dc(), form, {0, 0}, {});
      EXPECT_EQ(hidden.Count(control->Bounds(), ink), 0) << control->Name();
      control->SetVisible(true);
    }
    control->SetCaption("");
  }
}

TEST_F(PainterTest, TheLastStatusPanelTakesTheRestOfTheBar) {
  StatusBar bar("StatusBar1", {{"Ход игрока", 80}, {"", 40}});
  form.Add(bar);
  form.Dock(bar);
  Canvas canvas(form);
  painter.PaintChildren(canvas.Dc(), form, {0, 0}, {});
  // Each panel is sunken, its right edge light; the last one ends 2 px short of the bar's end.
  const int middle = bar.Bounds().top + bar.Bounds().height / 2 + 1;
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  EXPECT_EQ(canvas.At(80 - 3, middle), light);
  EXPECT_NE(canvas.At(80 + 40 - 3, middle), light);
  EXPECT_EQ(canvas.At(form.Bounds().width - 3, middle), light);
}

}  // namespace
}  // namespace kn::ui::win32
