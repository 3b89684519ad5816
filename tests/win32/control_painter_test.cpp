// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/control_painter.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/win32/wide_text.h"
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

// The lower right corner tells the look: a flat button's faint outline, a thin raised frame, a
// raised button's dark outer edge, or a held button's sunken one.
TEST_F(PainterTest, AButtonIsFlatRaisedUnderThePointerOrRaisedAsTheModelSays) {
  const COLORREF outline = ToColorRef(kFlatButtonOutline);
  struct Case {
    const char* what;
    bool flat;
    bool hovered;
    bool pressed;
    bool covered;
    COLORREF corner_color;
  };
  const Case cases[] = {
      {"flat", true, false, false, false, outline},
      {"flat under the pointer", true, true, false, false, GetSysColor(COLOR_BTNSHADOW)},
      {"flat held down", true, true, true, false, GetSysColor(COLOR_BTNHIGHLIGHT)},
      {"flat under the pointer but covered", true, true, false, true, outline},
      {"raised", false, false, false, false, GetSysColor(COLOR_3DDKSHADOW)},
      {"raised held down", false, true, true, false, GetSysColor(COLOR_3DHIGHLIGHT)},
  };
  for (const Case& c : cases) {
    button.SetFlat(c.flat);
    button.SetBounds(c.covered ? Rect{10, 70, 40, 40} : Rect{10, 10, 40, 40});
    const ControlPainter::Marks marks{c.hovered ? &button : nullptr, c.pressed ? &button : nullptr};
    if (c.covered) form.BringToFront(cover);
    Canvas canvas(form);
    painter.PaintChildren(canvas.Dc(), form, {0, 0}, marks);
    const Rect& b = button.Bounds();
    EXPECT_EQ(canvas.At(b.left + b.width - 1, b.top + b.height - 1), c.corner_color) << c.what;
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

// The frame's top line is found where it runs clear of the caption, at the right end; then the
// caption must cut it near the left end, in the caption's colour, and what lies in the box is
// drawn in the box's place.
TEST_F(PainterTest, AGroupBoxIsAnEtchedFrameWhoseTopLineTheCaptionCuts) {
  GroupBox group("GroupBox1", {20, 62, 170, 55});  // clear of the cover's lines
  Label inside("Label9", {10, 25, 40, 20});
  group.Add(inside);
  form.Add(group);
  inside.SetCaption("Ж");
  inside.SetFontColor(clBlue);
  group.SetFontColor(clRed);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  for (const char* caption : {"", "Рекорды:", "Статистика по уровням:"}) {
    group.SetCaption(caption);
    Canvas canvas(form);
    painter.PaintChildren(canvas.Dc(), form, {0, 0}, {});
    const Rect& g = group.Bounds();
    int line = g.top;
    while (line < g.top + g.height && canvas.At(g.left + g.width - 10, line) != shadow) ++line;
    ASSERT_LT(line, g.top + 12) << caption;
    EXPECT_EQ(canvas.At(g.left, line + 5), shadow) << caption;  // the left side, etched too
    const Rect under_caption{g.left + 10, line, 30, 1};
    const bool has_caption = *caption != '\0';
    EXPECT_EQ(canvas.Count(under_caption, shadow) < 30, has_caption) << caption;
    const Rect caption_band{g.left, g.top, g.width, line - g.top + 6};
    EXPECT_EQ(canvas.Count(caption_band, ToColorRef(clRed)) > 0, has_caption) << caption;
    if (has_caption) {
      // Whole: its ink ends where the same caption's ends drawn unclipped in the group's font.
      Canvas whole(form);
      FontCache fonts;
      SelectObject(whole.Dc(), fonts.Get(group.GetFont()));
      SetTextColor(whole.Dc(), ToColorRef(clRed));
      const std::wstring wide = Wide(caption);
      TextOutW(whole.Dc(), g.left, g.top, wide.c_str(), static_cast<int>(wide.size()));
      const Rect drawn = canvas.Around(caption_band, ToColorRef(clRed));
      const Rect unclipped = whole.Around(caption_band, ToColorRef(clRed));
      EXPECT_EQ(drawn.width, unclipped.width) << caption;
    }
    const Rect& i = inside.Bounds();
    EXPECT_GT(canvas.Count({g.left + i.left, g.top + i.top, i.width, i.height}, ToColorRef(clBlue)),
              0)
        << caption;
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
