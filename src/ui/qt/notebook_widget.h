// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QTabBar>
#include <QTabWidget>

#include "ui/tab_rows.h"

namespace kn::ui::qt {

// A tab bar that lays its tabs out in rows over its notebook's width (ui/tab_rows.h), so
// that each tab shows its whole caption in whatever font it has.
class TabRowBar : public QTabBar {
 public:
  explicit TabRowBar(QWidget* parent) : QTabBar(parent) {}
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  // The place of tab index in the rows, or an empty rectangle.
  QRect RowRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void tabInserted(int) override { updateGeometry(); }

 private:
  int Width() const;
  TabRows Rows() const;
};

// The tabbed notebook: pages under a TabRowBar.
class NotebookWidget : public QTabWidget {
 public:
  explicit NotebookWidget(QWidget* parent);
  TabRowBar* Bar() const { return static_cast<TabRowBar*>(tabBar()); }
};

}  // namespace kn::ui::qt
