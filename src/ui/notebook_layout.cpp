// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/notebook_layout.h"

#include <algorithm>
#include <vector>

#include "ui/caption_fit.h"

namespace kn::ui {

TabRows NotebookTabRows(const TabbedNotebook& notebook, const TextMeasure& measure) {
  std::vector<int> widths;
  for (const Control* page : notebook.Children()) widths.push_back(measure.Width(page->Caption()));
  return LayOutTabRows(widths, measure.Height(), notebook.PageIndex(), notebook.Bounds().width);
}

Point NotebookPageOrigin(const TabRows& rows) {
  return {kNotebookFrame, rows.height + kNotebookFrame};
}

Rect NotebookPageRect(const TabbedNotebook& notebook, const TabRows& rows) {
  const Point page = NotebookPageOrigin(rows);
  return {page.x, page.y, notebook.Bounds().width - page.x - kNotebookFrame,
          NotebookHeight(notebook, rows) - page.y - kNotebookFrame};
}

int NotebookHeight(const TabbedNotebook& notebook, const TabRows& rows) {
  int content = 0;
  for (const Control* page : notebook.Children())
    for (const Control* child : static_cast<const Container*>(page)->Children()) {
      const int room = child->TabStop() ? kValueFrameReach : 0;
      content = std::max(content, child->Bounds().top + child->Bounds().height + room);
    }
  return std::max(notebook.Bounds().height, NotebookPageOrigin(rows).y + content + kNotebookFrame);
}

Rect NotebookTabRect(const TabbedNotebook& notebook, const TabRows& rows, int tab) {
  Rect place = rows.tabs.at(tab).rect;
  if (tab == notebook.PageIndex()) {
    place.left -= kSelectedTabLift;
    place.width += 2 * kSelectedTabLift;
  } else {
    place.top += kSelectedTabLift;
    place.height -= kSelectedTabLift;
  }
  return place;
}

}  // namespace kn::ui
