// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/chart_widgets.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <variant>
#include <vector>

#include "ui/chart_layout.h"
#include "ui/presentation.h"
#include "ui/qt/qt_font_measures.h"
#include "ui/qt/widgets.h"

namespace kn::ui::qt {
namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

QRectF ToQRectF(const RectF& r) {
  return {r.left, r.top, r.width, r.height};
}

int AlignmentOf(const ChartText& text) {
  const int horizontal = text.align == ChartText::Align::kLeft    ? Qt::AlignLeft
                         : text.align == ChartText::Align::kRight ? Qt::AlignRight
                                                                  : Qt::AlignHCenter;
  const int vertical = text.valign == ChartText::VAlign::kTop      ? Qt::AlignTop
                       : text.valign == ChartText::VAlign::kBottom ? Qt::AlignBottom
                                                                   : Qt::AlignVCenter;
  return horizontal | vertical;
}

// The dots are set straight into an image: a long history puts a hundred thousand of them
// on a few hundred pixels, far too many to draw one by one as shapes.
void PaintDots(QPainter& painter, QImage& image, const ChartDots& dots, const QPalette& palette) {
  image.fill(Qt::transparent);
  const QRgb color = ToQColor(dots.color, palette).rgba();
  for (const Point& corner : dots.corners) {
    const int left = std::max(corner.x, 0);
    const int right = std::min(corner.x + dots.size, image.width());
    for (int y = std::max(corner.y, 0); y < std::min(corner.y + dots.size, image.height()); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      std::fill(line + left, line + std::max(left, right), color);
    }
  }
  painter.setOpacity(dots.opacity);
  painter.drawImage(0, 0, image);
}

// Paints the picture the model lays out, measured in the widget's font as the painter has it.
void Paint(QWidget& widget, const Control& chart) {
  QPainter painter(&widget);
  painter.setFont(widget.font());
  const std::vector<ChartShape> shapes = ChartShapesOf(chart, QtTextMeasure(painter.fontMetrics()));
  const QPalette& palette = widget.palette();
  QImage dots;
  for (const ChartShape& shape : shapes) {
    if (const auto* fill = std::get_if<ChartFill>(&shape)) {
      painter.fillRect(ToQRectF(fill->rect), ToQColor(fill->color, palette));
    } else if (const auto* line = std::get_if<ChartLine>(&shape)) {
      painter.setPen(
          QPen(ToQColor(line->color, palette), 1, line->dashed ? Qt::DashLine : Qt::SolidLine));
      painter.drawLine(QPointF(line->from.x, line->from.y), QPointF(line->to.x, line->to.y));
    } else if (const auto* text = std::get_if<ChartText>(&shape)) {
      painter.setPen(ToQColor(text->color, palette));
      if (text->valign == ChartText::VAlign::kBaseline)
        painter.drawText(QPointF(text->box.left, text->box.top), Text(text->text));
      else
        painter.drawText(ToQRectF(text->box), AlignmentOf(*text), Text(text->text));
    } else if (const auto* set = std::get_if<ChartDots>(&shape)) {
      if (dots.isNull()) dots = QImage(widget.size(), QImage::Format_ARGB32_Premultiplied);
      PaintDots(painter, dots, *set, palette);
    }
  }
}

void ShowTip(QWidget* widget, QMouseEvent* event, const QString& text) {
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(event->globalPosition().toPoint(), text, widget);
}

}  // namespace

ChartWidget::ChartWidget(const Control& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);  // so that a reader can reach it and hear its name
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::paintEvent(QPaintEvent*) {
  Paint(*this, chart_);
}

QString ChartWidget::ValuesAt(QPoint point) const {
  return Text(ChartValuesAt(chart_, point.x(), point.y()));
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
  ShowTip(this, event, ValuesAt(event->position().toPoint()));
}

}  // namespace kn::ui::qt
