// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/notebook_widget.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include "ui/presentation.h"
#include "ui/qt/qt_font_measures.h"

namespace kn::ui::qt {
namespace {

QRect ToQRect(const Rect& r) {
  return {r.left, r.top, r.width, r.height};
}

}  // namespace

TabRows TabRowBar::Rows() const {
  return TabRowsOf(notebook_, QtFontMeasures());
}

QRect TabRowBar::RowRect(int index) const {
  const TabRows rows = Rows();
  return index >= 0 && index < static_cast<int>(rows.tabs.size()) ? ToQRect(rows.tabs[index].rect)
                                                                  : QRect();
}

QSize TabRowBar::sizeHint() const {
  return {notebook_.Bounds().width, Rows().height};
}

void TabRowBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  const TabRows rows = Rows();
  for (int i : rows.paint_order) {
    const TabPlace& place = rows.tabs[i];
    QStyleOptionTab option;
    initStyleOption(&option, i);
    option.rect = ToQRect(place.rect);
    option.state &= ~QStyle::State_MouseOver;  // the base bar's hover knows one row only
    const bool first = place.first_in_row;
    const bool last = place.last_in_row;
    option.position = first && last ? QStyleOptionTab::OnlyOneTab
                      : first       ? QStyleOptionTab::Beginning
                      : last        ? QStyleOptionTab::End
                                    : QStyleOptionTab::Middle;
    painter.drawControl(QStyle::CE_TabBarTab, option);
  }
}

void TabRowBar::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (const int i = TabAt(Rows(), at.x(), at.y()); i >= 0 && isTabEnabled(i)) setCurrentIndex(i);
  event->accept();
}

// The base bar would drag tabs and track its one-row places.
void TabRowBar::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void TabRowBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

NotebookWidget::NotebookWidget(const TabbedNotebook& notebook, QWidget* parent)
    : QTabWidget(parent) {
  auto* bar = new TabRowBar(notebook, this);
  bar->setUsesScrollButtons(false);
  bar->setElideMode(Qt::ElideNone);
  bar->setDrawBase(false);
  setTabBar(bar);
}

}  // namespace kn::ui::qt
