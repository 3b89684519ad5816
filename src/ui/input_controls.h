// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace kn::ui {

// A push button; its caption is what it does. A click comes in through Control::Click.
class Button : public Control {
 public:
  using Control::Control;
};

// A drop-down list of fixed items, one chosen.
class ComboBox : public Control {
 public:
  ComboBox(std::string name, Rect bounds, std::vector<std::string> items)
      : Control(std::move(name), bounds), items_(std::move(items)) {}

  const std::vector<std::string>& Items() const { return items_; }
  int ItemIndex() const { return item_index_; }
  // The user's choice: takes it and tells OnChange.
  void Choose(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()) || index == item_index_) return;
    item_index_ = index;
    NotifyChanged();
    if (OnChange) OnChange();
  }
  std::function<void()> OnChange;

 private:
  std::vector<std::string> items_;
  int item_index_ = 0;
};

// A read-only table of text, row by row; the cells are asked for only when shown, so a
// table of a hundred thousand rows costs nothing until it is scrolled to.
class Grid : public Control {
 public:
  using CellText = std::function<std::string(int row, int column)>;
  using Control::Control;

  const std::vector<std::string>& Columns() const { return columns_; }
  int RowCount() const { return row_count_; }
  std::string Cell(int row, int column) const { return cell_ ? cell_(row, column) : ""; }
  void SetContent(std::vector<std::string> columns, int row_count, CellText cell) {
    columns_ = std::move(columns);
    row_count_ = row_count;
    cell_ = std::move(cell);
    ++content_;
    NotifyChanged();
  }
  // Counts the contents set, so that a view can tell new rows from a new place.
  int Content() const { return content_; }

 private:
  std::vector<std::string> columns_;
  int row_count_ = 0;
  CellText cell_;
  int content_ = 0;
};

}  // namespace kn::ui
