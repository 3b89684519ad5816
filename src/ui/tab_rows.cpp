// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tab_rows.h"

#include <algorithm>

namespace kn::ui {
namespace {

constexpr int kTextPadding = 4;  // each side of a caption
constexpr int kRowPadding = 2;   // above and below a caption

}  // namespace

TabRows LayOutTabRows(const std::vector<int>& text_widths, int text_height, int selected,
                      int width) {
  const int count = static_cast<int>(text_widths.size());
  TabRows result;
  if (count == 0 || width <= 0) return result;
  int widest = 0;
  for (int text_width : text_widths) widest = std::max(widest, text_width);
  const int tab_width = widest + 2 * kTextPadding;
  const int row_height = text_height + 2 * kRowPadding;
  int rows = 1;
  while (rows < count && width / ((count + rows - 1) / rows) < tab_width) ++rows;
  std::vector<int> row_of;
  for (int row = 0; row < rows; ++row) {
    const int in_row = count / rows + (row < count % rows ? 1 : 0);
    for (int i = 0; i < in_row; ++i) {
      const int left = width * i / in_row, right = width * (i + 1) / in_row;
      result.tabs.push_back({{left, 0, right - left, row_height}, i == 0, i + 1 == in_row});
      row_of.push_back(row);
    }
  }
  // The rows below the selected one move up by one, and the selected one goes to the bottom.
  const bool any_selected = selected >= 0 && selected < count;
  const int selected_row = any_selected ? row_of[selected] : rows - 1;
  for (int i = 0; i < count; ++i) {
    const int row = row_of[i];
    const int shown = row == selected_row ? rows - 1 : row < selected_row ? row : row - 1;
    result.tabs[i].rect.top = shown * row_height;
  }
  result.height = rows * row_height;
  for (int i = 0; i < count; ++i)
    if (i != selected) result.paint_order.push_back(i);
  if (any_selected) result.paint_order.push_back(selected);
  return result;
}

int TabAt(const TabRows& rows, int x, int y) {
  for (int i = 0; i < static_cast<int>(rows.tabs.size()); ++i)
    if (rows.tabs[i].rect.Contains(x, y)) return i;
  return -1;
}

}  // namespace kn::ui
