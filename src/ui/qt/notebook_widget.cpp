// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/notebook_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/presentation.h"
#include "ui/qt/item_painter.h"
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

// The notebook beneath draws the tabs (NotebookWidget::paintEvent).
void TabRowBar::paintEvent(QPaintEvent*) {}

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
    : QTabWidget(parent), notebook_(notebook) {
  auto* bar = new TabRowBar(notebook, this);
  bar->setUsesScrollButtons(false);
  bar->setElideMode(Qt::ElideNone);
  bar->setDrawBase(false);
  setTabBar(bar);
  // The selected tab reaches below the bar, over the page's edge.
  connect(this, &QTabWidget::currentChanged, this, qOverload<>(&QWidget::update));
}

void NotebookWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  CaptionFitter none;
  // The bar has the focus, and so the frame shows by it.
  PaintItems(painter, *Bar(),
             PresentControl(notebook_, {0, 0, width(), height()}, {nullptr, nullptr, &notebook_},
                            QtFontMeasures(), none));
}

}  // namespace kn::ui::qt
