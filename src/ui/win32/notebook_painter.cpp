// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/win32/notebook_painter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/win32/gdi_text_measure.h"
#include "ui/win32/wide_text.h"

namespace kn::ui::win32 {
namespace {

constexpr int kFrame = 2;  // the raised edge around the page, and room inside it
constexpr int kLift = 2;   // how much higher and wider the selected tab stands, in model pixels

}  // namespace

TabRows NotebookTabRows(HDC dc, HFONT font, const TabbedNotebook& notebook, const DpiScale& scale) {
  const GdiTextMeasure device(dc, font);
  const ModelTextMeasure measure(device, scale);
  std::vector<int> widths;
  for (const Control* page : notebook.Children()) widths.push_back(measure.Width(page->Caption()));
  return LayOutTabRows(widths, measure.Height(), notebook.PageIndex(), notebook.Bounds().width);
}

Point NotebookPageOrigin(const TabRows& rows) {
  return {kFrame, rows.height + kFrame};
}

int NotebookHeight(const TabbedNotebook& notebook, const TabRows& rows) {
  int content = 0;
  for (const Control* page : notebook.Children())
    for (const Control* child : static_cast<const Container*>(page)->Children())
      content = std::max(content, child->Bounds().top + child->Bounds().height);
  return std::max(notebook.Bounds().height, NotebookPageOrigin(rows).y + content + kFrame);
}

RECT NotebookPageBox(const TabRows& rows, RECT box, const DpiScale& scale) {
  const Point origin = NotebookPageOrigin(rows);
  const int inset = scale.ToDevice(kFrame);
  return {box.left + scale.ToDevice(origin.x), box.top + scale.ToDevice(origin.y),
          box.right - inset, box.bottom - inset};
}

RECT NotebookTabBox(const TabbedNotebook& notebook, const TabRows& rows, int tab, RECT box,
                    const DpiScale& scale) {
  RECT place = scale.ToDevice(rows.tabs[tab].rect);
  OffsetRect(&place, box.left, box.top);
  const int lift = scale.ToDevice(kLift);
  if (tab == notebook.PageIndex())
    InflateRect(&place, lift, 0);
  else
    place.top += lift;
  return place;
}

void PaintNotebook(HDC dc, HFONT font, const TabbedNotebook& notebook, const TabRows& rows,
                   RECT box, const DpiScale& scale) {
  RECT page{box.left, box.top + scale.ToDevice(rows.height), box.right, box.bottom};
  FillRect(dc, &page, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &page, EDGE_RAISED, BF_RECT);
  const HGDIOBJ old_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  for (int i : rows.paint_order) {
    RECT text = NotebookTabBox(notebook, rows, i, box, scale);
    RECT tab = text;
    // The selected tab reaches over the page's frame below it, so that the tab and its page
    // are one.
    if (i == notebook.PageIndex()) tab.bottom += kFrame;
    FillRect(dc, &tab, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &tab, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
    const std::wstring caption = Wide(notebook.Children()[i]->Caption());
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, old_font);
}

}  // namespace kn::ui::win32
