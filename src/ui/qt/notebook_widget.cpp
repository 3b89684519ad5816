// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/notebook_widget.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

namespace kn::ui::qt {
namespace {

constexpr int kTextPadding = 4;  // each side of a caption
constexpr int kRowPadding = 2;   // above and below a caption

}  // namespace

std::vector<QRect> TabRows(int count, int selected, int width, int tab_width, int row_height) {
  if (count <= 0 || width <= 0) return {};
  int rows = 1;
  while (rows < count && width / ((count + rows - 1) / rows) < tab_width) ++rows;
  std::vector<QRect> places;
  std::vector<int> row_of;
  for (int row = 0; row < rows; ++row) {
    const int in_row = count / rows + (row < count % rows ? 1 : 0);
    for (int i = 0; i < in_row; ++i) {
      const int left = width * i / in_row, right = width * (i + 1) / in_row;
      places.emplace_back(left, 0, right - left, row_height);
      row_of.push_back(row);
    }
  }
  // The rows below the selected one move up by one, and the selected one goes to the bottom.
  const int selected_row = selected >= 0 && selected < count ? row_of[selected] : rows - 1;
  for (int i = 0; i < count; ++i) {
    const int row = row_of[i];
    const int shown = row == selected_row ? rows - 1 : row < selected_row ? row : row - 1;
    places[i].moveTop(shown * row_height);
  }
  return places;
}

int TabRowBar::Width() const {
  return parentWidget() != nullptr ? parentWidget()->width() : width();
}

std::vector<QRect> TabRowBar::Rows() const {
  int widest = 0;
  for (int i = 0; i < count(); ++i)
    widest = std::max(widest, fontMetrics().horizontalAdvance(tabText(i)));
  return TabRows(count(), currentIndex(), Width(), widest + 2 * kTextPadding,
                 fontMetrics().height() + 2 * kRowPadding);
}

QRect TabRowBar::RowRect(int index) const {
  const std::vector<QRect> rows = Rows();
  return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : QRect();
}

QSize TabRowBar::sizeHint() const {
  QRect all;
  for (const QRect& place : Rows()) all |= place;
  return {Width(), all.height()};
}

void TabRowBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  const std::vector<QRect> rows = Rows();
  // The selected tab last, so that its raised edge lies over its neighbours'.
  std::vector<int> order;
  for (int i = 0; i < count(); ++i)
    if (i != currentIndex()) order.push_back(i);
  if (currentIndex() >= 0) order.push_back(currentIndex());
  for (int i : order) {
    QStyleOptionTab option;
    initStyleOption(&option, i);
    option.rect = rows[i];
    option.state &= ~QStyle::State_MouseOver;  // the base bar's hover knows one row only
    const bool first = i == 0 || rows[i - 1].top() != rows[i].top();
    const bool last = i + 1 == count() || rows[i + 1].top() != rows[i].top();
    option.position = first && last ? QStyleOptionTab::OnlyOneTab
                      : first       ? QStyleOptionTab::Beginning
                      : last        ? QStyleOptionTab::End
                                    : QStyleOptionTab::Middle;
    painter.drawControl(QStyle::CE_TabBarTab, option);
  }
}

void TabRowBar::mousePressEvent(QMouseEvent* event) {
  const std::vector<QRect> rows = Rows();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if (rows[i].contains(event->position().toPoint()) && isTabEnabled(i)) setCurrentIndex(i);
  event->accept();
}

// The base bar would drag tabs and track its one-row places.
void TabRowBar::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void TabRowBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

NotebookWidget::NotebookWidget(QWidget* parent) : QTabWidget(parent) {
  auto* bar = new TabRowBar(this);
  bar->setUsesScrollButtons(false);
  bar->setElideMode(Qt::ElideNone);
  bar->setDrawBase(false);
  setTabBar(bar);
}

}  // namespace kn::ui::qt
