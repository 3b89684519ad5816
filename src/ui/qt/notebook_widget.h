// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QTabBar>
#include <QWidget>
#include <vector>

#include "ui/controls.h"
#include "ui/tab_rows.h"

namespace kn::ui::qt {

// A tab bar whose tabs lie in the rows the model lays out over its notebook's width
// (ui/presentation.h); a press on a tab turns the model's notebook to it, and the model's page
// comes back to the bar.
class TabRowBar : public QTabBar {
 public:
  TabRowBar(TabbedNotebook& notebook, QWidget* parent) : QTabBar(parent), notebook_(notebook) {}
  // The place of tab index in the rows, or an empty rectangle.
  QRect RowRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TabRows Rows() const;

  TabbedNotebook& notebook_;
};

// The tabbed notebook: the model's page frame, tabs and focus frame drawn under a TabRowBar,
// which takes the focus and names the tabs to a reader; the model's page shown where the model
// puts it, the others hidden.
class NotebookWidget : public QWidget {
 public:
  NotebookWidget(TabbedNotebook& notebook, QWidget* parent);
  TabRowBar* Bar() const { return bar_; }
  // The widget of the model's next page.
  void AddPage(QWidget* page, const Control& model);
  // The notebook, its bar and its pages where the model has them, its page shown.
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TabbedNotebook& notebook_;
  TabRowBar* bar_;
  std::vector<QWidget*> pages_;
};

}  // namespace kn::ui::qt
