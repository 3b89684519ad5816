// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPainter;

#include "ui/charts.h"

namespace kn::ui::qt {

// Draws a BarChart with QPainter; the pointer over a bar shows its values.
class BarChartWidget : public QWidget {
 public:
  BarChartWidget(const BarChart& chart, QWidget* parent);
  // The text shown for the bar at a point of the widget, empty off the bars.
  QString ValuesAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QRect Plot() const;
  double Top() const;
  void DrawGroupValues(QPainter& painter, std::size_t i, double left, double width,
                       double top) const;
  const BarChart& chart_;
};

// Draws a PointChart with QPainter: a hundred thousand points cost one pixel each at most,
// as they are reduced to the pixels they fall on. The pointer shows the nearest point.
class PointChartWidget : public QWidget {
 public:
  PointChartWidget(const PointChart& chart, QWidget* parent);
  QString ValuesAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  struct Range {
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  };
  QRect Plot() const;
  Range Bounds() const;
  QPointF Map(const Range& range, double x, double y) const;
  const PointChart& chart_;
};

}  // namespace kn::ui::qt
