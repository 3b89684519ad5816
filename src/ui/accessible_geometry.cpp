// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible_geometry.h"

#include <algorithm>
#include <vector>

#include "ui/pointer.h"
#include "ui/presentation.h"

namespace kn::ui {

Rect AccessibleBounds(const Control& node, const TabRowsOfNotebook& tab_rows) {
  if (AccessibleRoleOf(node) != AccessibleRole::kTab) return DrawnRect(node, tab_rows);
  const auto& notebook = static_cast<const TabbedNotebook&>(*node.Parent());
  const auto& pages = notebook.Children();
  const auto index =
      static_cast<std::size_t>(std::find(pages.begin(), pages.end(), &node) - pages.begin());
  const TabRows rows = tab_rows(notebook);
  if (index >= rows.tabs.size()) return {};
  Rect tab = rows.tabs[index].rect;
  const Point origin = WindowOrigin(notebook);
  tab.left += origin.x;
  tab.top += origin.y;
  return tab;
}

const Control* AccessibleHitTest(const Control& root,
                                 const std::function<bool(const Control&)>& holds) {
  if (!holds(root)) return nullptr;
  const Control* deepest = &root;
  for (bool deeper = true; deeper;) {
    deeper = false;
    const std::vector<Control*> children = AccessibleChildren(*deepest);
    const auto front = std::find_if(children.rbegin(), children.rend(),
                                    [&holds](const Control* child) { return holds(*child); });
    if (front != children.rend()) {
      deepest = *front;
      deeper = true;
    }
  }
  return deepest;
}

Control* AccessibleNeighbour(const Control& node, int step) {
  if (node.Parent() == nullptr) return nullptr;
  const std::vector<Control*> row = AccessibleChildren(*node.Parent());
  const auto at = std::find(row.begin(), row.end(), &node) - row.begin() + step;
  if (at < 0 || at >= static_cast<std::ptrdiff_t>(row.size())) return nullptr;
  return row[static_cast<std::size_t>(at)];
}

}  // namespace kn::ui
