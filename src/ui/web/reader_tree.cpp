// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/reader_tree.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "ui/accessible_tree.h"
#include "ui/input_controls.h"

namespace kn::ui::web {
namespace {

EM_JS(void, PageTreeBegin, (int window), { Module.knPage.window(window).treeBegin(); });
EM_JS(void, PageTreeEnd, (int window), { Module.knPage.window(window).treeEnd(); });
// extra: a list's items or a table's columns, one a line; index: the item chosen, or the table's
// content (ui::Grid::Content); rows: a table's rows.
EM_JS(void, PageTreeNode,
      (int window, int id, int parent, int role, const char* name, int state, int left, int top,
       int width, int height, const char* extra, int index, int rows),
      {
        Module.knPage.window(window).treeNode(id, parent, role, UTF8ToString(name), state, left,
                                              top, width, height, UTF8ToString(extra), index, rows);
      });

int StateBits(const AccessibleState& s) {
  return (s.invisible ? 1 : 0) | (s.unavailable ? 2 : 0) | (s.focusable ? 4 : 0) |
         (s.focused ? 8 : 0) | (s.selectable ? 16 : 0) | (s.selected ? 32 : 0) |
         (s.read_only ? 64 : 0);
}

std::string Lines(const std::vector<std::string>& items, char separator) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += separator;
    text += item;
  }
  return text;
}

}  // namespace

ReaderTree::ReaderTree(int window, const Form& form)
    : window_(window), form_(form), controls_(AllControls(form)) {}

int ReaderTree::IdOf(const Control& control) const {
  const auto it = std::find(controls_.begin(), controls_.end(), &control);
  return static_cast<int>(it - controls_.begin());
}

Control* ReaderTree::Node(int id) const {
  return id >= 0 && id < static_cast<int>(controls_.size()) ? controls_[id] : nullptr;
}

void ReaderTree::Send(const Control* focus, const FontMeasures& measures) const {
  PageTreeBegin(window_);
  SendChildren(form_, -1, focus, measures);
  PageTreeEnd(window_);
}

void ReaderTree::SendChildren(const Control& parent, int parent_id, const Control* focus,
                              const FontMeasures& measures) const {
  for (Control* child : AccessibleChildren(parent)) {
    const AccessibleRole role = AccessibleRoleOf(*child);
    const int id = IdOf(*child);
    if (role != AccessibleRole::kNone) {
      const Rect place = DrawnRect(*child, measures);
      std::string extra;
      int index = 0, rows = 0;
      if (const auto* list = dynamic_cast<const ComboBox*>(child)) {
        extra = Lines(list->Items(), '\n');
        index = list->ItemIndex();
      } else if (const auto* table = dynamic_cast<const Grid*>(child)) {
        extra = Lines(table->Columns(), '\n');
        index = table->Content();
        rows = table->RowCount();
      } else if (dynamic_cast<const Button*>(child) != nullptr) {
        index = 1;  // a push button of the page's own, not drawn
      }
      PageTreeNode(window_, id, parent_id, static_cast<int>(role), child->AccessibleName().c_str(),
                   StateBits(AccessibleStateOf(*child, focus)), place.left, place.top, place.width,
                   place.height, extra.c_str(), index, rows);
    }
    SendChildren(*child, role != AccessibleRole::kNone ? id : parent_id, focus, measures);
  }
}

std::string RowsOf(const Grid& table, int first, int count) {
  std::string rows;
  const int start = std::max(first, 0), end = std::min(table.RowCount(), start + count);
  for (int row = start; row < end; ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < static_cast<int>(table.Columns().size()); ++column)
      cells.push_back(table.Cell(row, column));
    if (row > start) rows += '\n';
    rows += Lines(cells, '\t');
  }
  return rows;
}

}  // namespace kn::ui::web
