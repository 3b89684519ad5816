// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

namespace kn::ui::qt {

// Where count tabs go in a bar width wide: in as few rows as let every tab be at least
// tab_width wide, the tabs shared out evenly over the rows (the first rows take the odd
// ones) and each row spread over the whole width. The row of the selected tab lies lowest,
// next to its page, as many-row tabs do on every desktop.
std::vector<QRect> TabRows(int count, int selected, int width, int tab_width, int row_height);

// A tab bar that lays its tabs out in rows over its notebook's width, so that each tab shows
// its whole caption in whatever font it has, instead of one row squeezed or scrolled.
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
  std::vector<QRect> Rows() const;
};

// The tabbed notebook: pages under a TabRowBar.
class NotebookWidget : public QTabWidget {
 public:
  explicit NotebookWidget(QWidget* parent);
  TabRowBar* Bar() const { return static_cast<TabRowBar*>(tabBar()); }
};

}  // namespace kn::ui::qt
