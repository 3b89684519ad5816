// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "ui/controls.h"

namespace kn::ui {

// One tab of a notebook laid out in rows.
struct TabPlace {
  Rect rect;  // in the tab bar, whose top left is (0, 0)
  bool first_in_row = false;
  bool last_in_row = false;
  friend bool operator==(const TabPlace&, const TabPlace&) = default;
};

// The tabs of a notebook's bar laid out in rows over the notebook's width, so that each tab
// shows its whole caption in whatever font it has, instead of one row squeezed or scrolled.
struct TabRows {
  std::vector<TabPlace> tabs;  // in the order of the pages
  int height = 0;              // of all the rows together
  // The order to paint the tabs in: the selected one last, so that its raised edge lies over
  // its neighbours'.
  std::vector<int> paint_order;
};

// Where the tabs go in a bar width wide, given the width of each caption and the height of a
// line in the bar's font: in as few rows as let every tab be as wide as the widest caption
// and a padding, the tabs shared out evenly over the rows (the first rows take the odd ones)
// and each row spread over the whole width. The row of the selected tab lies lowest, next to
// its page, as many-row tabs do on every desktop.
TabRows LayOutTabRows(const std::vector<int>& text_widths, int text_height, int selected,
                      int width);

// The tab at a point of the bar, or -1.
int TabAt(const TabRows& rows, int x, int y);

}  // namespace kn::ui
