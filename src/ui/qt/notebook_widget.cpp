// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/notebook_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/notebook_layout.h"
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

// The notebook beneath draws the tabs (NotebookWidget::paintEvent).
void TabRowBar::paintEvent(QPaintEvent*) {}

void TabRowBar::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (const int i = TabAt(Rows(), at.x(), at.y()); i >= 0) notebook_.SetPageIndex(i);
  event->accept();
}

// The base bar would drag tabs and track its one-row places.
void TabRowBar::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void TabRowBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

NotebookWidget::NotebookWidget(TabbedNotebook& notebook, QWidget* parent)
    : QWidget(parent), notebook_(notebook), bar_(new TabRowBar(notebook, this)) {
  bar_->setUsesScrollButtons(false);
  bar_->setElideMode(Qt::ElideNone);
  bar_->setDrawBase(false);
  setFocusProxy(bar_);
  connect(bar_, &QTabBar::currentChanged, this,
          [this](int index) { notebook_.SetPageIndex(index); });
}

void NotebookWidget::AddPage(QWidget* page, const Control& model) {
  page->setParent(this);
  pages_.push_back(page);
  const int tab = bar_->addTab(QString::fromStdString(model.Caption()));
  bar_->setAccessibleTabName(tab, QString::fromStdString(model.AccessibleName()));
}

void NotebookWidget::Sync() {
  const TabRows rows = TabRowsOf(notebook_, QtFontMeasures());
  resize(width(), NotebookHeight(notebook_, rows));
  bar_->setGeometry(0, 0, width(), rows.height);
  const QRect page = ToQRect(NotebookPageRect(notebook_, rows));
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
    pages_[i]->setGeometry(page);
    pages_[i]->setVisible(i == notebook_.PageIndex());
  }
  bar_->setCurrentIndex(notebook_.PageIndex());
  update();  // the selected tab reaches below the bar, over the page's edge
}

void NotebookWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  CaptionFitter none;
  // The bar has the focus, and so the frame shows by it.
  PaintItems(painter, *bar_,
             PresentControl(notebook_, {0, 0, width(), height()}, {nullptr, nullptr, &notebook_},
                            QtFontMeasures(), none));
}

}  // namespace kn::ui::qt
