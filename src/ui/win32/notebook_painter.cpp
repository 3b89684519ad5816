// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/notebook_painter.h"

#include <string>
#include <vector>

#include "ui/win32/gdi_text_measure.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

constexpr int kFrame = 2;  // the raised edge around the page
constexpr int kLift = 2;   // how much higher and wider the selected tab stands

}  // namespace

TabRows NotebookTabRows(HDC dc, HFONT font, const TabbedNotebook& notebook) {
  const GdiTextMeasure measure(dc, font);
  std::vector<int> widths;
  for (const Control* page : notebook.Children()) widths.push_back(measure.Width(page->Caption()));
  return LayOutTabRows(widths, measure.Height(), notebook.PageIndex(), notebook.Bounds().width);
}

RECT NotebookPageBox(const TabRows& rows, RECT box) {
  return {box.left + kFrame, box.top + rows.height + kFrame, box.right - kFrame,
          box.bottom - kFrame};
}

void PaintNotebook(HDC dc, HFONT font, const TabbedNotebook& notebook, const TabRows& rows,
                   RECT box) {
  RECT page{box.left, box.top + rows.height, box.right, box.bottom};
  FillRect(dc, &page, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &page, EDGE_RAISED, BF_RECT);
  const HGDIOBJ old_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  for (int i : rows.paint_order) {
    const Rect& r = rows.tabs[i].rect;
    RECT tab{box.left + r.left, box.top + r.top + kLift, box.left + r.left + r.width,
             box.top + r.top + r.height};
    const bool selected = i == notebook.PageIndex();
    if (selected) {
      // Over the page's frame below it, so that the tab and its page are one.
      InflateRect(&tab, kLift, 0);
      tab.top -= kLift;
      tab.bottom += kFrame;
    }
    FillRect(dc, &tab, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &tab, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
    const std::wstring caption = Wide(notebook.Children()[i]->Caption());
    RECT text = tab;
    if (selected) text.bottom -= kFrame;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, old_font);
}

}  // namespace kn::ui::win32
