// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ui/notebook_layout.h"
#include "ui/win32/control_painter.h"
#include "ui/win32/form_window.h"
#include "ui/win32/gdi_text_measure.h"
#include "win32/canvas.h"
#include "win32/window_input.h"

namespace kn::ui::win32 {
namespace {

using test::ChangeDpi;
using test::ClickAt;
using test::Pump;
using test::WindowHarness;

constexpr int kLift = 2;  // how much higher the selected tab stands than the others

// A level notebook of the statistics, its four tabs in two rows, a red label on its first page in
// the sunken box that holds the record.
struct NotebookTest : ::testing::Test {
  NotebookTest() {
    form.Add(notebook);
    form.Add(cover);
    form.SendToBack(cover);
    for (int i = 0; i < 4; ++i) {
      pages[i].SetCaption("Уровень " + std::to_string(i + 1));
      notebook.Add(pages[i]);
    }
    record.SetCaption("Ж");
    record.SetFontColor(clRed);
    pages[0].Add(record_box);
    pages[0].Add(record);
  }

  // The tabs as tab_rows lays them out, the captions measured in the notebook's font.
  TabRows Rows() {
    FontCache fonts;
    const HDC dc = CreateCompatibleDC(nullptr);
    std::vector<int> widths;
    int height = 0;
    {
      const GdiTextMeasure measure(dc, fonts.Get(notebook.GetFont()));
      for (const NotebookPage& page : pages) widths.push_back(measure.Width(page.Caption()));
      height = measure.Height();
    }
    DeleteDC(dc);
    return LayOutTabRows(widths, height, notebook.PageIndex(), notebook.Bounds().width);
  }
  // A tab's rectangle in the form.
  Rect TabInForm(const TabRows& rows, int tab) const {
    Rect r = rows.tabs[tab].rect;
    r.left += notebook.Bounds().left;
    r.top += notebook.Bounds().top;
    return r;
  }

  Form form{"Form1", 220, 100};
  TabbedNotebook notebook{"TabbedNotebook1", {8, 24, 197, 57}};
  std::array<NotebookPage, 4> pages{
      NotebookPage{"Page1", {0, 0, 197, 57}}, NotebookPage{"Page2", {0, 0, 197, 57}},
      NotebookPage{"Page3", {0, 0, 197, 57}}, NotebookPage{"Page4", {0, 0, 197, 57}}};
  Bevel record_box{"Bevel3", {3, 6, 183, 18}};
  Label record{"Label1", {8, 4, 20, 16}};
  Bevel cover{"Bevel1", {0, 0, 220, 100}};  // behind the notebook until brought to front
};

// Each tab's top edge and caption lie where tab_rows puts it, the selected one in the row next
// to the page, standing higher than the rest; only the selected page shows, below the tabs.
TEST_F(NotebookTest, TheTabsLieWhereTheRowsPutThemAndTheSelectedPageShowsBelowThem) {
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), ink = GetSysColor(COLOR_BTNTEXT);
  ControlPainter painter;
  for (int selected : {0, 1, 3}) {
    notebook.SetPageIndex(selected);
    const TabRows rows = Rows();
    ASSERT_GT(rows.height, rows.tabs[0].rect.height) << "two rows of tabs";
    Canvas canvas(form);
    painter.PaintChildren(canvas.Dc(), form, {0, 0}, {});
    for (int tab = 0; tab < 4; ++tab) {
      const Rect r = TabInForm(rows, tab);
      const int top = r.top + (tab == selected ? 0 : kLift);
      const int middle = r.left + r.width / 2;
      EXPECT_EQ(canvas.At(middle, top), light) << "tab " << tab << " of " << selected;
      EXPECT_NE(canvas.At(middle, top - 1), light) << "tab " << tab << " of " << selected;
      EXPECT_GT(canvas.Count(r, ink), 0) << "tab " << tab << " of " << selected;
    }
    const Rect& b = notebook.Bounds();
    const Rect tab_bar{b.left, b.top, b.width, rows.height};
    const Rect page{b.left, b.top + rows.height, b.width, b.height - rows.height};
    EXPECT_EQ(canvas.Count(tab_bar, RGB(255, 0, 0)), 0) << selected;
    EXPECT_EQ(canvas.Count(page, RGB(255, 0, 0)) > 0, selected == 0) << selected;
  }
}

// The design's notebook is lower than two rows of tabs and the record's box: drawn taller, it
// shows the box whole inside the page's frame, at every scale.
TEST_F(NotebookTest, APageShowsWhatItHoldsWholeInsideItsFrame) {
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), frame = GetSysColor(COLOR_3DDKSHADOW);
  for (const int dpi : {96, 144, 192}) {
    const DpiScale scale(dpi);
    ControlPainter painter;
    painter.SetScale(scale);
    Canvas canvas(form, scale);
    painter.PaintChildren(canvas.Dc(), form, {0, 0}, {});
    const Point page = NotebookPageOrigin(painter.TabRowsOf(notebook));
    const Rect& b = notebook.Bounds();
    const Rect& box = record_box.Bounds();
    const int middle = scale.ToDevice(b.left + page.x + box.left + box.width / 2);
    const int box_bottom = scale.ToDevice(b.top + page.y + box.top + box.height) - 1;
    EXPECT_EQ(canvas.At(middle, box_bottom), light) << "the box's lower edge at " << dpi << " dpi";
    bool framed = false;
    for (int y = box_bottom + 1; y < canvas.All().height; ++y)
      framed |= canvas.At(middle, y) == frame;
    EXPECT_TRUE(framed) << "the page's frame lies above the box's lower edge at " << dpi << " dpi";
  }
}

// So at every scale: the tab drawn under the pointer is the one that turns.
TEST_F(NotebookTest, APressOnATabTurnsThePageUnlessSomethingLiesInFront) {
  struct Case {
    int tab;
    bool covered;
    int page_after;
  };
  const Case cases[] = {{2, false, 2}, {3, false, 3}, {1, false, 1}, {2, true, 0}};
  WindowHarness harness;
  FormWindow window(harness.app, form);
  window.Show();
  Pump();
  for (const int dpi : {96, 192}) {
    ChangeDpi(window.Handle(), dpi);
    for (const Case& c : cases) {
      notebook.SetPageIndex(0);
      if (c.covered) form.BringToFront(cover);
      const Rect r = TabInForm(Rows(), c.tab);
      ClickAt(window.Handle(), (r.left + r.width / 2) * dpi / 96,
              (r.top + r.height / 2) * dpi / 96);
      EXPECT_EQ(notebook.PageIndex(), c.page_after) << "tab " << c.tab << " at " << dpi << " dpi";
      form.SendToBack(cover);
    }
  }
}

}  // namespace
}  // namespace kn::ui::win32
